// Axes with arbitrary bounds over arbitrary windows: a drawing or a clear error, in bounded
// time (libFuzzer's timeout watches).
#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzProgram.h"
#include "program/Graph2d_2005.h"
#include "picture/Canvas.h"
#include "forms/Image.h"
#include "numeric/FloatErrors.h"

namespace {

// Half the draws stay within ±100, where bounds are ordinary; the rest span every finite double,
// never NaN or infinity. Once the input runs out, each call gives the lowest double, about
// -1.8e308.
double Bound(FuzzedDataProvider& data) {
    return data.ConsumeBool() ? data.ConsumeFloatingPointInRange<double>(-100, 100)
                              : data.ConsumeFloatingPoint<double>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    TDraw2D& d = FuzzDrawingWindow();
    FuzzedDataProvider data(bytes, size);
    d.Image1->Canvas().Font.Height = 10;
    // A refused window does not end the run: the axis is still drawn.
    try {
        d.SetWindow(Bound(data), Bound(data), Bound(data), Bound(data));
    } catch (const numeric::FloatError&) {}
    const double lower = Bound(data), upper = Bound(data), at = Bound(data);
    const bool vertical = data.ConsumeBool();
    // These two errors are accepted outcomes; any other exception escapes and libFuzzer reports a
    // crash.
    try {
        if (vertical) d.DrawAxisY(lower, upper, at, 255, 0, 0);
        else d.DrawAxisX(lower, upper, at, 255, 0, 0);
    } catch (const AxisRangeError&) {
    } catch (const numeric::FloatError&) {}
    return 0;
}
