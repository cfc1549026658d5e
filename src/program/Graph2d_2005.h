#pragma once
// The drawing window: one 500 x 500 image on which everything is drawn, and all the state
// the scenes share: the world window and its mapping to pixels, the base triangle, the
// triangle a movie shows, the flip's stretch vector and the drawing colour.
#include <cstdint>
#include <stdexcept>

#include "Geometry.h"
#include "forms/Design.h"

// The toolkit-bound forms headers come through the include path: the desktop build and
// the browser build each put their own backend there.
#include <forms/Form.h>

namespace forms {
class TPanel;
class TImage;
}  // namespace forms
namespace picture {
class TCanvas;
}  // namespace picture

// Bounds of an axis that cannot give a drawing: not finite, not increasing, so far from
// zero for the step that the tick index leaves the 32-bit range, or so wide apart that
// the ticks could not be drawn in reasonable time.
class AxisRangeError : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

// The ticks of an axis: the step (a little above its power of ten), that power's exponent,
// and the indices of the first and the last tick drawn.
struct TAxisTicks {
    double Step;
    int Exponent;
    std::int32_t First;
    std::int32_t Last;
};

class TDraw2D : public forms::TForm {
public:
    using TObject = forms::TObject;

    // The controls of the design.
    forms::TPanel* Panel1 = nullptr;
    forms::TImage* Image1 = nullptr;

    // The row RasterLine fetched last; meaningless between its calls.
    std::uint8_t* RowPtr = nullptr;
    double ScaleX = 0, ScaleY = 0, ShiftX = 0, ShiftY = 0;
    THomPoint VertexA, VertexB, VertexC;
    THomPoint StretchVec;
    THomPoint ShownA, ShownB, ShownC;
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    std::uint8_t Red = 0, Green = 0, Blue = 0;

    void Create();

    // World window and mapping.
    void SetWindow(double xMin, double xMax, double yMin, double yMax);
    std::int32_t ScreenX(double x) const;
    std::int32_t ScreenY(double y) const;

    // Lines through the canvas, under whatever pen mode it holds.
    void CanvasLine(THomPoint P, THomPoint Q, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void CanvasTriangle(THomPoint P1, THomPoint P2, THomPoint P3, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void HorizontalSegment(double XFrom, double XTo, double Y, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void VerticalSegment(double YFrom, double YTo, double X, std::uint8_t R, std::uint8_t G, std::uint8_t B);

    // Labelled axes.
    TAxisTicks AxisTicks(double Lower, double Upper) const;
    void DrawAxisX(double Lower, double Upper, double At, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void DrawAxisY(double Lower, double Upper, double At, std::uint8_t R, std::uint8_t G, std::uint8_t B);

    // Lines written straight into the pixel rows: both ends drawn, never clipped.
    void RasterLine(TPixelPoint P1, TPixelPoint P2, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void DirectLine(THomPoint P, THomPoint Q, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void DirectTriangle(THomPoint P1, THomPoint P2, THomPoint P3, std::uint8_t R, std::uint8_t G, std::uint8_t B);

    // Points and matrices; they read and write no field, and outputs may alias inputs.
    void TransformPoint(THomPoint P, TMatrix3 M, THomPoint& Q) const;
    void TransformTriangle(THomPoint A, THomPoint B, THomPoint C, TMatrix3 M, THomPoint& A2, THomPoint& B2,
                           THomPoint& C2) const;
    void RotationMatrix(double Angle, TMatrix3& M) const;
    void StretchMatrix(THomPoint V, TMatrix3& M) const;
    void ScaleMatrix(double S, TMatrix3& M) const;

    static const forms::FormDesign<TDraw2D>& Design();

    struct TAxisLayout;

private:
    picture::TCanvas& Canvas();
    void DrawAxis(const TAxisLayout& layout, double Lower, double Upper, double At, std::uint8_t R, std::uint8_t G,
                  std::uint8_t B);
};

extern TDraw2D* Draw2D;
