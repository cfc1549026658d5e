// Direct and canvas lines with arbitrary points and colours: nothing is ever written outside
// the bitmap (the address sanitizer watches), and a direct line with an end outside the
// image writes nothing at all.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzProgram.h"
#include "program/Graph2d_2005.h"
#include "picture/Canvas.h"
#include "forms/Image.h"

namespace {

std::int32_t Coordinate(FuzzedDataProvider& data) {
    // Mostly near the image, where the nine cases and the bounds test meet; sometimes anything.
    return data.ConsumeBool() ? data.ConsumeIntegralInRange<std::int32_t>(-3, 503)
                              : data.ConsumeIntegral<std::int32_t>();
}

std::vector<std::uint8_t> Snapshot(picture::TBitmap& b) {
    return {b.ScanLine(0), b.ScanLine(b.Height() - 1) + b.RowBytes()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    TDraw2D& d = FuzzDrawingWindow();
    picture::TBitmap& bitmap = *d.Image1->Bitmap();
    picture::TCanvas& canvas = d.Image1->Canvas();
    FuzzedDataProvider data(bytes, size);
    while (data.remaining_bytes() > 0) {
        const TPixelPoint a{Coordinate(data), Coordinate(data)}, b{Coordinate(data), Coordinate(data)};
        const std::uint8_t r = data.ConsumeIntegral<std::uint8_t>(), g = data.ConsumeIntegral<std::uint8_t>(),
                           bl = data.ConsumeIntegral<std::uint8_t>();
        const bool outside =
            a.X < 0 || a.Y < 0 || b.X < 0 || b.Y < 0 || a.X >= 500 || a.Y >= 500 || b.X >= 500 || b.Y >= 500;
        if (data.ConsumeBool()) {
            const std::vector<std::uint8_t> before = outside ? Snapshot(bitmap) : std::vector<std::uint8_t>{};
            d.RasterLine(a, b, r, g, bl);
            if (outside && Snapshot(bitmap) != before) std::abort();
        } else {
            canvas.Pen.Mode = data.ConsumeBool() ? picture::TPenMode::pmNotXor : picture::TPenMode::pmCopy;
            canvas.Pen.Color = picture::RGB(r, g, bl);
            canvas.MoveTo(a.X, a.Y);
            canvas.LineTo(b.X, b.Y);
        }
    }
    return 0;
}
