/*
 * Turns one movie frame into a comma-separated row, under a header that names the same columns in
 * the same order. The caller works out the corners' pixels with PixelsOf and hands them to CsvRow,
 * which needs no window itself. Nothing is kept between calls, so rows can be made in any order.
 */
#include "NumbersTable.h"

#include "numeric/Determinant.h"
#include "program/Graph2d_2005.h"
#include "NumberText.h"
#include "i18n/Catalogue.h"

namespace additions::numbers {

namespace {

constexpr const char* kLineEnd = "\r\n";  // RFC 4180
// Indexed by TMovie's value, as kKeys is: a new or moved enumerator needs the same change in both
// arrays.
constexpr std::array kNames{QT_TRANSLATE_NOOP("Description", "Rotation"), QT_TRANSLATE_NOOP("Description", "Flip"),
                            QT_TRANSLATE_NOOP("Description", "Scaling"), QT_TRANSLATE_NOOP("Description", "Your Map")};
constexpr std::array kKeys{"rotation", "flip", "scaling", "map"};

// An empty row marks the first field, so that field must not be empty or its comma is lost.
// Nothing is quoted: fields must hold no comma, quote or line break.
void Add(std::string& row, const std::string& field) {
    if (!row.empty()) row += ',';
    row += field;
}

}  // namespace

// Points are rows multiplied from the left: the matrix's first two rows are where the unit
// vectors go, and its upper left 2 x 2 part says how areas change.
double Determinant(const TMovieFrame& frame) {
    const TMatrix3& m = frame.matrix;
    return numeric::Determinant(m(1, 1), m(1, 2), m(2, 1), m(2, 2));
}

const char* MovieName(TMovie movie) { return kNames[static_cast<int>(movie)]; }
const char* MovieKey(TMovie movie) { return kKeys[static_cast<int>(movie)]; }

std::array<TPixelPoint, 3> PixelsOf(const TMovieFrame& frame, const TDraw2D& window) {
    std::array<TPixelPoint, 3> pixels;
    for (int i = 0; i < 3; ++i) pixels[i] = {window.ScreenX(frame.shown[i].X), window.ScreenY(frame.shown[i].Y)};
    return pixels;
}

std::string CsvHeader() {
    return "movie,frame,parameter,m11,m12,m13,m21,m22,m23,m31,m32,m33,ax,ay,bx,by,cx,cy,apx,apy,bpx,bpy,cpx,cpy,det" +
           std::string(kLineEnd);
}

// The order must stay that of CsvHeader: 3 + 9 + 6 + 6 + 1 = 25 fields.
std::string CsvRow(const TMovieFrame& frame, const std::array<TPixelPoint, 3>& pixels) {
    std::string row;
    Add(row, MovieKey(frame.movie));
    Add(row, std::to_string(frame.frame));
    Add(row, Shortest(frame.parameter));
    for (double m : frame.matrix.m) Add(row, Shortest(m));
    for (const THomPoint& p : frame.shown) {
        Add(row, Shortest(p.X));
        Add(row, Shortest(p.Y));
    }
    for (const TPixelPoint& p : pixels) {
        Add(row, std::to_string(p.X));
        Add(row, std::to_string(p.Y));
    }
    Add(row, Shortest(Determinant(frame)));
    return row + kLineEnd;
}

}  // namespace additions::numbers
