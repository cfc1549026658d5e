#include "NumbersLines.h"

#include <cstdio>
#include <numbers>

#include "program/Graph2d_2005.h"
#include "NumberText.h"
#include "NumbersTable.h"
#include "i18n/Catalogue.h"
#include <forms/Image.h>

#include <algorithm>

namespace additions::numbers {

namespace {

using i18n::Tr;

constexpr int kColumn = 25;         // characters per number column: the longest double, its sign and a blank
constexpr int kShortestLabel = 10;  // characters before the numbers, in English
constexpr std::array kCorners{"A", "B", "C"};
constexpr char kPixelPlace[] = "%6d %4d";
constexpr int kPixelWidth = 11;  // what kPixelPlace writes

// The labels before the numbers: their column is as wide as the language's longest needs.
constexpr std::array kLabels{//: The rotation's angle, in the "Numbers" window
                             QT_TRANSLATE_NOOP("Numbers", "angle"),
                             //: The flip's parameter: how far the x axis is stretched
                             QT_TRANSLATE_NOOP("Numbers", "x stretch"),
                             //: The scaling's parameter
                             QT_TRANSLATE_NOOP("Numbers", "factor"),
                             //: The class's own map: how far its movie has come from the identity, 0 to 1
                             QT_TRANSLATE_NOOP("Numbers", "t"),
                             //: The frame's 3 x 3 matrix, by rows
                             QT_TRANSLATE_NOOP("Numbers", "matrix"),
                             //: The matrix's determinant: det, as textbooks print it, in every language
                             QT_TRANSLATE_NOOP("Numbers", "det"),
                             //: The heading of the corners' lines: A, B and C follow
                             QT_TRANSLATE_NOOP("Numbers", "corner")};

// Characters, not bytes: a translated label takes two bytes for one letter.
int Width(const std::string& text) {
    int width = 0;
    for (const char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return width;
}

}  // namespace

// The movies' names stand in the same column, on the first line.
int LabelWidth() {
    int widest = kShortestLabel - 1;
    for (const char* label : kLabels) widest = std::max(widest, Width(Tr("Numbers", label)));
    for (const TMovie movie : {TMovie::Rotation, TMovie::Flip, TMovie::Scaling})
        widest = std::max(widest, Width(Tr("Description", MovieName(movie))));
    return widest + 1;
}

namespace {

// The text, then blanks up to width.
std::string Field(std::string text, int width) {
    if (Width(text) < width) text.append(width - Width(text), ' ');
    return text;
}
// width: the labels' column, LabelWidth(), worked out once for a set of lines.
std::string Label(const char* label, int width) { return Field(Tr("Numbers", label), width); }

// A number with room for its sign, so that the digits of a column line up, written with
// the language's decimal sign.
std::string Signed(double value) {
    const std::string text = i18n::WithDecimalSign(Shortest(value));
    return text.front() == '-' ? text : " " + text;
}

std::string NumbersLine(std::string label, std::initializer_list<std::string> values) {
    std::string line = std::move(label);
    for (const std::string& v : values) line += Field(v, kColumn);
    return line.find_first_not_of(' ') == std::string::npos ? std::string() : line;
}

//: The heading of the corners' pixel place, over a column of 6 and one of 4 characters
std::string PixelHeader() { return Tr("Numbers", "column  row"); }

std::string CornerHeader(int width) {
    return Label("corner", width) + Field(" x", kColumn) + Field(" y", kColumn) + PixelHeader();
}

std::string CornerLine(int i, const THomPoint& p, TPixelPoint pixel, int width) {
    char place[32];
    std::snprintf(place, sizeof place, kPixelPlace, pixel.X, pixel.Y);
    return Field(kCorners[i], width) + Field(Signed(p.X), kColumn) + Field(Signed(p.Y), kColumn) + place;
}

// How the frame changes areas, and whether it turns the picture over.
std::string DeterminantLine(const TMovieFrame& frame, int width) {
    const double det = Determinant(frame);
    const char* orientation = det > 0   ? Tr("Numbers", "orientation kept")
                              : det < 0 ? Tr("Numbers", "orientation reversed")
                                        : Tr("Numbers", "no area left");
    return NumbersLine(Label("det", width), {Signed(det), orientation});
}

// The parameter's lines: the angle also in degrees.
std::vector<std::string> ParameterLines(const TMovieFrame& frame, int width) {
    switch (frame.movie) {
    case TMovie::Rotation:
        return {NumbersLine(Label("angle", width), {i18n::Filled(Tr("Numbers", "%1 rad"), {Signed(frame.parameter)})}),
                NumbersLine(Field("", width), {i18n::Filled(Tr("Numbers", "%1 degrees"),
                                                            {Signed(frame.parameter * (180.0 / std::numbers::pi))})})};
    case TMovie::Flip: return {NumbersLine(Label("x stretch", width), {Signed(frame.parameter)})};
    case TMovie::Scaling: return {NumbersLine(Label("factor", width), {Signed(frame.parameter)})};
    case TMovie::Map: return {NumbersLine(Label("t", width), {Signed(frame.parameter)})};
    }
    return {};
}

// The text cut to at most width characters, a whole character at a time.
void CutTo(std::string& text, int width) {
    while (Width(text) > width) {
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
        if (!text.empty()) text.pop_back();
    }
}

// The words of text in lines of at most width characters, at most most lines. Where some is
// left out, the line it is left out of ends in "…": a word longer than a line, or words past
// the last line.
std::vector<std::string> Wrapped(const std::string& text, int width, std::size_t most) {
    static constexpr char kLeftOut[] = "\u2026";
    std::vector<std::string> lines{std::string()};
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        std::string& line = lines.back();
        if (!word.empty() && (line.empty() || Width(line) + 1 + Width(word) <= width))
            line += (line.empty() ? "" : " ") + word;
        else if (!word.empty()) lines.push_back(word);
        at = end + 1;
    }
    const bool more = lines.size() > most;
    if (more) lines.resize(most);
    for (std::string& line : lines)
        if (Width(line) > width) {
            CutTo(line, width - 1);
            line += kLeftOut;
        }
    if (more && !lines.back().ends_with(kLeftOut)) {
        CutTo(lines.back(), width - 2);
        lines.back() += std::string(" ") + kLeftOut;
    }
    return lines;
}

// The class's map's frame: the parameter goes on the first line, after the frame, so that
// the map's exact name has two lines of its own, where a rotation's frame has its angle.
std::vector<std::string> MapTitleLines(const TMovieFrame& f, const std::string& title) {
    std::vector<std::string> lines{title + "   " + Tr("Numbers", "t") + Signed(f.parameter)};
    for (std::string& line : Wrapped(*f.mapName, WidestLine(), 2)) lines.push_back(std::move(line));
    return lines;
}

}  // namespace

// The corner lines are the widest: the matrices' third column holds only 0 and 1.
int WidestLine() { return LabelWidth() + 2 * kColumn + std::max(kPixelWidth, Width(PixelHeader())); }

std::vector<std::string> FrameLines(const TMovieFrame& f, const std::array<TPixelPoint, 3>& pixels) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d", f.frame);
    const int width = LabelWidth();
    const std::string title = Field(Tr("Description", MovieName(f.movie)), width) +
                              i18n::Filled(Tr("Numbers", "frame %1 of %2"), {number, std::to_string(f.Frames())});
    std::vector<std::string> lines = f.mapName ? MapTitleLines(f, title) : std::vector<std::string>{title};
    if (!f.mapName)
        for (std::string& line : ParameterLines(f, width)) lines.push_back(std::move(line));
    const TMatrix3& m = f.matrix;
    lines.push_back(NumbersLine(Label("matrix", width), {Signed(m(1, 1)), Signed(m(1, 2)), Signed(m(1, 3))}));
    lines.push_back(NumbersLine(Field("", width), {Signed(m(2, 1)), Signed(m(2, 2)), Signed(m(2, 3))}));
    lines.push_back(NumbersLine(Field("", width), {Signed(m(3, 1)), Signed(m(3, 2)), Signed(m(3, 3))}));
    lines.push_back(DeterminantLine(f, width));
    lines.push_back(CornerHeader(width));
    for (int i = 0; i < 3; ++i) lines.push_back(CornerLine(i, f.shown[i], pixels[i], width));
    return lines;
}

std::vector<std::string> BaseTriangleLines(const TDraw2D& drawing) {
    //: "Triangle" is the button's name, which stays in English
    if (!drawing.Image1->Bitmap()) return {Tr("Numbers", "Nothing is drawn yet: press \"Triangle\".")};
    //: "Movies" is the button's name, which stays in English
    std::vector<std::string> lines{Tr("Numbers", "The base triangle, as the next \"Movies\" starts from it"),
                                   CornerHeader(LabelWidth())};
    const std::array<THomPoint, 3> base{drawing.VertexA, drawing.VertexB, drawing.VertexC};
    for (int i = 0; i < 3; ++i)
        lines.push_back(CornerLine(i, base[i], {drawing.ScreenX(base[i].X), drawing.ScreenY(base[i].Y)}, LabelWidth()));
    return lines;
}

std::vector<std::string> ShownLines(const TDraw2D& drawing, bool playing, const std::optional<TMovieFrame>& lastFrame) {
    if (playing && lastFrame) return FrameLines(*lastFrame, PixelsOf(*lastFrame, drawing));
    return BaseTriangleLines(drawing);
}

}  // namespace additions::numbers
