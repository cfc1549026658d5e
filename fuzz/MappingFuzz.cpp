// The world window and the mapping with arbitrary doubles: a pixel or a floating-point
// error, never undefined behaviour (the undefined-behaviour sanitizer watches).
#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzProgram.h"
#include "program/Graph2d_2005.h"
#include "numeric/FloatErrors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    TDraw2D& d = FuzzDrawingWindow();
    FuzzedDataProvider data(bytes, size);
    try {
        d.SetWindow(data.ConsumeFloatingPoint<double>(), data.ConsumeFloatingPoint<double>(),
                    data.ConsumeFloatingPoint<double>(), data.ConsumeFloatingPoint<double>());
    } catch (const numeric::FloatError&) {}
    while (data.remaining_bytes() > 0) {
        const double value = data.ConsumeFloatingPoint<double>();
        try {
            (void)d.ScreenX(value);
        } catch (const numeric::FloatError&) {}
        try {
            (void)d.ScreenY(value);
        } catch (const numeric::FloatError&) {}
    }
    return 0;
}
