#include "Graph2d_2005.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "PointTimesMatrix.h"
#include "picture/Canvas.h"
#include "numeric/Extended.h"
#include "numeric/SineCosine.h"

// The toolkit-bound forms headers come through the include path: the desktop build and
// the browser build each put their own backend there.
#include <forms/FormBuilder.h>
#include <forms/Image.h>
#include <forms/Panel.h>

using numeric::Extended;

TDraw2D* Draw2D = nullptr;

namespace {

picture::TColor Packed(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return picture::RGB(r, g, b); }

// The step search starts at 10^30 and multiplies by the extended value nearest to 0.1,
// which lies slightly above 0.1: every step is a little more than its power of ten.
constexpr double kFirstStep = 1e30;
constexpr int kFirstExponent = 30;
constexpr double kMinimumTicksPerRange = 3.0;
// The tick index runs one past the last tick and is then tested one further still.
constexpr double kLargestTickIndex = 2147483647.0 - 4.0;
// Below 3 * 10^31 an axis carries at most thirty ticks; beyond, the step stays at 10^30
// and the count grows with the range. Past this many the drawing would take minutes.
constexpr std::int64_t kMostTicks = 1000;

}  // namespace

// Where the parts of an axis stand, in pixels from the tick (or the upper end) along the
// axis and from the axis across it. A tick mark runs from 3 before the axis to 3 after it,
// the end pixel left out.
struct TAxisOffset {
    int along, across;
};
struct TDraw2D::TAxisLayout {
    bool vertical;
    TAxisOffset label, note, exponent;
    bool blankBox;  // a box of four blanks under the note
};

namespace {

constexpr TAxisOffset kTickStart{0, -3}, kTickEnd{0, 3};
constexpr TDraw2D::TAxisLayout kHorizontalAxis{false, {3, 5}, {-40, 5}, {-20, 1}, false};
constexpr TDraw2D::TAxisLayout kVerticalAxis{true, {-15, -25}, {10, 5}, {3, 25}, true};

}  // namespace

const forms::FormDesign<TDraw2D>& TDraw2D::Design() {
    using namespace forms;
    static const FormDesign<TDraw2D> design{
        .caption = "2D - Curves",
        .bounds = {263, 107, 508, 527},
        .color = clWhite,
        .useColor = true,
        .font = {"MS Sans Serif", -10},
        .visible = true,
        .onCreate = nullptr,
        .controls =
            {
                PanelDesign<TDraw2D>{&TDraw2D::Panel1, {0, 0, 500, 500}},
                ImageDesign<TDraw2D>{&TDraw2D::Image1, &TDraw2D::Panel1, {0, 0, 500, 500}, true},
            },
    };
    return design;
}

void TDraw2D::Create() { forms::BuildForm(*this, Design()); }

picture::TCanvas& TDraw2D::Canvas() { return Image1->Canvas(); }

// ---- World window and mapping -------------------------------------------------------

void TDraw2D::SetWindow(double xMin, double xMax, double yMin, double yMax) {
    ScaleX = (Extended(Image1->Width()) / (Extended(xMax) - Extended(xMin))).ToDouble();
    ScaleY = (Extended(Image1->Height()) / (Extended(yMax) - Extended(yMin))).ToDouble();
    ShiftX = (-Extended(xMin) * Extended(ScaleX)).ToDouble();
    ShiftY = (Extended(yMax) * Extended(ScaleY)).ToDouble();
}

std::int32_t TDraw2D::ScreenX(double x) const {
    return (Extended(ScaleX) * Extended(x) + Extended(ShiftX)).RoundToInt32();
}

std::int32_t TDraw2D::ScreenY(double y) const {
    return (Extended(ShiftY) - Extended(ScaleY) * Extended(y)).RoundToInt32();
}

// ---- Canvas lines -------------------------------------------------------------------

void TDraw2D::CanvasLine(THomPoint P, THomPoint Q, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    picture::TCanvas& canvas = Canvas();
    canvas.Pen.Color = Packed(R, G, B);
    const std::int32_t px = ScreenX(P.X), py = ScreenY(P.Y);
    canvas.MoveTo(px, py);
    const std::int32_t qx = ScreenX(Q.X), qy = ScreenY(Q.Y);
    canvas.LineTo(qx, qy);
}

void TDraw2D::CanvasTriangle(THomPoint P1, THomPoint P2, THomPoint P3, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    CanvasLine(P1, P2, R, G, B);
    CanvasLine(P2, P3, R, G, B);
    CanvasLine(P3, P1, R, G, B);
}

void TDraw2D::HorizontalSegment(double XFrom, double XTo, double Y, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    CanvasLine({XFrom, Y, 0}, {XTo, Y, 0}, R, G, B);
}

void TDraw2D::VerticalSegment(double YFrom, double YTo, double X, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    CanvasLine({X, YFrom, 0}, {X, YTo, 0}, R, G, B);
}

// ---- Axes -----------------------------------------------------------------------------

TAxisTicks TDraw2D::AxisTicks(double Lower, double Upper) const {
    if (!std::isfinite(Lower) || !std::isfinite(Upper)) throw AxisRangeError("An axis needs finite bounds");
    if (!(Upper > Lower)) throw AxisRangeError("An axis needs an upper bound greater than its lower bound");

    const Extended tenth = Extended(1) / Extended(10);
    const Extended range = Extended(Upper) - Extended(Lower);
    TAxisTicks ticks{kFirstStep, kFirstExponent, 0, 0};
    while (range / Extended(ticks.Step) < Extended(kMinimumTicksPerRange)) {
        ticks.Step = (Extended(ticks.Step) * tenth).ToDouble();
        --ticks.Exponent;
        if (ticks.Step == 0.0) throw AxisRangeError("An axis's range is too narrow for any tick step");
    }

    const Extended step(ticks.Step), lower(Lower), upper(Upper);
    for (const Extended bound : {lower, upper}) {
        const Extended index = bound / step;
        if (index > Extended(kLargestTickIndex) || index < Extended(-kLargestTickIndex))
            throw AxisRangeError("An axis's bounds lie too far from zero for its tick step");
    }
    // Products k * step are compared unrounded and never decrease with k, so each index is
    // found from the quotient and settled with the very comparisons that define it.
    const auto tick = [&step](std::int64_t k) { return Extended(k) * step; };
    const auto largestNotAbove = [&](const Extended& bound) {
        std::int64_t k = (bound / step).RoundToInt32();
        while (tick(k) > bound) --k;
        while (tick(k + 1) <= bound) ++k;
        return k;
    };
    const auto smallestNotBelow = [&](const Extended& bound) {
        std::int64_t k = (bound / step).RoundToInt32();
        while (tick(k) < bound) ++k;
        while (tick(k - 1) >= bound) --k;
        return k;
    };
    // A negative lower bound starts at the first tick inside it, but at -1 at the latest; any
    // other at the last tick before or on it, but at 1 at the earliest. The last step before
    // the upper bound carries no tick: the scale note stands there.
    const std::int64_t first = Lower < 0 ? std::min<std::int64_t>(smallestNotBelow(lower), -1)
                                         : std::max<std::int64_t>(largestNotAbove(lower), 1);
    const std::int64_t last = std::max(first, largestNotAbove(upper) - 1);
    if (last - first + 1 > kMostTicks) throw AxisRangeError("An axis's range holds too many ticks to draw");
    ticks.First = static_cast<std::int32_t>(first);
    ticks.Last = static_cast<std::int32_t>(last);
    return ticks;
}

void TDraw2D::DrawAxisX(double Lower, double Upper, double At, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    DrawAxis(kHorizontalAxis, Lower, Upper, At, R, G, B);
}

void TDraw2D::DrawAxisY(double Lower, double Upper, double At, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    DrawAxis(kVerticalAxis, Lower, Upper, At, R, G, B);
}

// Both axes follow one plan. "Along" is the pixel coordinate that runs with the axis (the
// column of a horizontal one), "across" the one that fixes its place (its row).
void TDraw2D::DrawAxis(const TAxisLayout& layout, double Lower, double Upper, double At, std::uint8_t R, std::uint8_t G,
                       std::uint8_t B) {
    const TAxisTicks ticks = AxisTicks(Lower, Upper);
    if (layout.vertical) VerticalSegment(Lower, Upper, At, R, G, B);
    else HorizontalSegment(Lower, Upper, At, R, G, B);
    picture::TCanvas& canvas = Canvas();
    canvas.Font.Color = Packed(R, G, B);
    canvas.Pen.Color = Packed(R, G, B);

    const auto along = [&](double v) { return layout.vertical ? ScreenY(v) : ScreenX(v); };
    const std::int32_t across = layout.vertical ? ScreenX(At) : ScreenY(At);
    const auto at = [&](std::int32_t a, TAxisOffset offset, std::int32_t c) {
        return layout.vertical ? picture::TPoint{c + offset.across, a + offset.along}
                               : picture::TPoint{a + offset.along, c + offset.across};
    };
    const Extended step(ticks.Step);
    for (std::int64_t k = ticks.First; k <= ticks.Last; ++k) {
        const std::int32_t tick = along((Extended(k) * step).ToDouble());
        const picture::TPoint from = at(tick, kTickStart, across), to = at(tick, kTickEnd, across);
        canvas.MoveTo(from.X, from.Y);
        canvas.LineTo(to.X, to.Y);
        const picture::TPoint label = at(tick, layout.label, across);
        canvas.TextOut(label.X, label.Y, std::to_string(k));
    }
    const std::int32_t end = along(Upper);
    const picture::TPoint note = at(end, layout.note, across), exponent = at(end, layout.exponent, across);
    // The blanks clear a box at least as wide as the note, whatever the font's digits.
    if (layout.blankBox) canvas.TextOut(note.X, note.Y, "    ");
    canvas.TextOut(note.X, note.Y, "*10");
    canvas.TextOut(exponent.X, exponent.Y, std::to_string(ticks.Exponent));
}

// ---- Direct pixel lines -------------------------------------------------------------

void TDraw2D::RasterLine(TPixelPoint P1, TPixelPoint P2, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    const std::int32_t width = Image1->Width(), height = Image1->Height();
    const auto inside = [&](TPixelPoint p) { return p.X >= 0 && p.X < width && p.Y >= 0 && p.Y < height; };
    if (!inside(P1) || !inside(P2)) return;
    if (P2.X < P1.X) std::swap(P1, P2);

    // Writing needs the picture; asking for the canvas brings it into being.
    picture::TBitmap& bitmap = Canvas().Bitmap();
    const picture::TBitmap::TWriting writing(
        bitmap, picture::TRect::Spanning({P1.X, std::min(P1.Y, P2.Y)}, {P2.X, std::max(P1.Y, P2.Y)}));
    std::int32_t fetchedRow = -1;
    const auto put = [&](std::int32_t x, std::int32_t y) {
        if (y != fetchedRow) {
            RowPtr = bitmap.ScanLine(y);
            fetchedRow = y;
        }
        std::uint8_t* pixel = RowPtr + 3 * x;
        pixel[0] = B;
        pixel[1] = G;
        pixel[2] = R;
    };

    std::int32_t x = P1.X, y = P1.Y;
    const std::int32_t x2 = P2.X, y2 = P2.Y;
    const std::int32_t dx = x2 - x, dy = y2 - y, ady = std::abs(dy);
    put(x, y);
    if (dx == 0 && dy == 0) return;

    if (dx == 0 && dy > 0) {  // vertical, downward
        while (y < y2) put(x, ++y);
    } else if (dx == 0) {  // vertical, upward
        while (y > y2) put(x, --y);
    } else if (dy == 0) {  // horizontal
        while (x < x2) put(++x, y);
    } else if (dy == dx) {  // diagonal, downward
        while (x < x2) put(++x, ++y);
    } else if (dy == -dx) {  // diagonal, upward
        while (x < x2) put(++x, --y);
    } else if (dy > 0 && dx < dy) {  // steep, downward: one pixel per row
        std::int32_t e = 2 * dx - dy;
        while (y < y2) {
            ++y;
            if (e > 0) {
                ++x;
                e += 2 * (dx - dy);
            } else {
                e += 2 * dx;
            }
            put(x, y);
        }
    } else if (dy > 0) {  // shallow, downward: one pixel per column
        std::int32_t e = 2 * dy - dx;
        while (x < x2) {
            ++x;
            if (e > 0) {
                ++y;
                e += 2 * (dy - dx);
            } else {
                e += 2 * dy;
            }
            put(x, y);
        }
    } else if (dx < ady) {  // steep, upward: the mirror of steep downward
        std::int32_t e = ady - 2 * dx;
        while (y > y2) {
            --y;
            if (e < 0) {
                ++x;
                e += 2 * (ady - dx);
            } else {
                e -= 2 * dx;
            }
            put(x, y);
        }
    } else {  // shallow, upward
        std::int32_t e = 2 * ady - dx;
        while (x < x2) {
            ++x;
            if (e > 0) {
                --y;
                e += 2 * (ady - dx);
            } else {
                e += 2 * ady;
            }
            put(x, y);
        }
    }
}

void TDraw2D::DirectLine(THomPoint P, THomPoint Q, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    const TPixelPoint from{ScreenX(P.X), ScreenY(P.Y)};
    const TPixelPoint to{ScreenX(Q.X), ScreenY(Q.Y)};
    RasterLine(from, to, R, G, B);
}

void TDraw2D::DirectTriangle(THomPoint P1, THomPoint P2, THomPoint P3, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    DirectLine(P1, P2, R, G, B);
    DirectLine(P2, P3, R, G, B);
    DirectLine(P3, P1, R, G, B);
}

// ---- Points and matrices ------------------------------------------------------------

void TDraw2D::TransformPoint(THomPoint P, TMatrix3 M, THomPoint& Q) const { Q = PointTimesMatrix<Extended>(P, M); }

void TDraw2D::TransformTriangle(THomPoint A, THomPoint B, THomPoint C, TMatrix3 M, THomPoint& A2, THomPoint& B2,
                                THomPoint& C2) const {
    TransformPoint(A, M, A2);
    TransformPoint(B, M, B2);
    TransformPoint(C, M, C2);
}

void TDraw2D::RotationMatrix(double Angle, TMatrix3& M) const {
    // Beyond 2^63 the argument reduction of the hardware gives up; sine and cosine are 0.
    double s = 0.0, c = 0.0;
    if (Extended(std::fabs(Angle)) < Extended(0x1p63)) {
        // Correctly rounded, so that the desktop and the browser agree to the last bit.
        const numeric::TSineCosine sc = numeric::SineCosine(Angle);
        s = sc.sine;
        c = sc.cosine;
    }
    M.m = {c, s, 0.0, -s, c, 0.0, 0.0, 0.0, 1.0};
}

void TDraw2D::StretchMatrix(THomPoint V, TMatrix3& M) const { M.m = {V.X, V.Y, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0}; }

void TDraw2D::ScaleMatrix(double S, TMatrix3& M) const { M.m = {S, 0.0, 0.0, 0.0, S, 0.0, 0.0, 0.0, 1.0}; }
