#include "NumbersLines.h"

#include <cstdio>
#include <numbers>

#include "program/Graph2d_2005.h"
#include "NumberText.h"
#include "NumbersTable.h"
#include <forms/Image.h>

namespace numbers {

namespace {

constexpr int kColumn = 25;        // characters per number column: the longest double, its sign and a blank
constexpr int kLabel = 10;         // characters of the labels before the numbers
constexpr char kPixelHeader[] = "column  row";
constexpr std::array kCorners{"A", "B", "C"};

// The text, then blanks up to width.
std::string Field(std::string text, int width) {
    if (static_cast<int>(text.size()) < width) text.append(width - text.size(), ' ');
    return text;
}
// A number with room for its sign, so that the digits of a column line up.
std::string Signed(double value) {
    const std::string text = Shortest(value);
    return text.front() == '-' ? text : " " + text;
}

std::string NumbersLine(const char* label, std::initializer_list<std::string> values) {
    std::string line = Field(label, kLabel);
    for (const std::string& v : values) line += Field(v, kColumn);
    return line.find_first_not_of(' ') == std::string::npos ? std::string() : line;
}

std::string CornerHeader() { return Field("corner", kLabel) + Field(" x", kColumn) + Field(" y", kColumn) + kPixelHeader; }

std::string CornerLine(int i, const THomPoint& p, TPixelPoint pixel) {
    char place[32];
    std::snprintf(place, sizeof place, "%6d %4d", pixel.X, pixel.Y);
    return Field(kCorners[i], kLabel) + Field(Signed(p.X), kColumn) + Field(Signed(p.Y), kColumn) + place;
}

// How the frame changes areas, and whether it turns the picture over.
std::string DeterminantLine(const TMovieFrame& frame) {
    const double det = Determinant(frame);
    const char* orientation = det > 0 ? "orientation kept" : det < 0 ? "orientation reversed" : "no area left";
    return NumbersLine("det", {Signed(det), orientation});
}

// The parameter's lines: the angle also in degrees.
std::vector<std::string> ParameterLines(const TMovieFrame& frame) {
    switch (frame.movie) {
    case TMovie::Rotation:
        return {NumbersLine("angle", {Signed(frame.parameter) + " rad"}),
                NumbersLine("", {Signed(frame.parameter * (180.0 / std::numbers::pi)) + " degrees"})};
    case TMovie::Flip:
        return {NumbersLine("x stretch", {Signed(frame.parameter)})};
    case TMovie::Scaling:
        return {NumbersLine("factor", {Signed(frame.parameter)})};
    }
    return {};
}

}  // namespace

// The corner lines are the widest: the matrices' third column holds only 0 and 1.
const int kWidestLine = kLabel + 2 * kColumn + sizeof kPixelHeader - 1;

std::vector<std::string> FrameLines(const TMovieFrame& f, const std::array<TPixelPoint, 3>& pixels) {
    char frame[32];
    std::snprintf(frame, sizeof frame, "frame %3d of %d", f.frame, f.Frames());
    std::vector<std::string> lines{Field(MovieName(f.movie), kLabel) + frame};
    for (std::string& line : ParameterLines(f)) lines.push_back(std::move(line));
    const TMatrix3& m = f.matrix;
    lines.push_back(NumbersLine("matrix", {Signed(m(1, 1)), Signed(m(1, 2)), Signed(m(1, 3))}));
    lines.push_back(NumbersLine(" ", {Signed(m(2, 1)), Signed(m(2, 2)), Signed(m(2, 3))}));
    lines.push_back(NumbersLine(" ", {Signed(m(3, 1)), Signed(m(3, 2)), Signed(m(3, 3))}));
    lines.push_back(DeterminantLine(f));
    lines.push_back(CornerHeader());
    for (int i = 0; i < 3; ++i) lines.push_back(CornerLine(i, f.shown[i], pixels[i]));
    return lines;
}

std::vector<std::string> BaseTriangleLines(const TDraw2D& drawing) {
    if (!drawing.Image1->Bitmap()) return {"Nothing is drawn yet: press \"Triangle\"."};
    std::vector<std::string> lines{"The base triangle, as the next \"Movies\" starts from it", CornerHeader()};
    const std::array<THomPoint, 3> base{drawing.VertexA, drawing.VertexB, drawing.VertexC};
    for (int i = 0; i < 3; ++i)
        lines.push_back(CornerLine(i, base[i], {drawing.ScreenX(base[i].X), drawing.ScreenY(base[i].Y)}));
    return lines;
}

std::vector<std::string> ShownLines(const TDraw2D& drawing, bool playing, const std::optional<TMovieFrame>& lastFrame) {
    if (playing && lastFrame) return FrameLines(*lastFrame, PixelsOf(*lastFrame, drawing));
    return BaseTriangleLines(drawing);
}

}  // namespace numbers
