#include "EigenLinesDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "numbers/NumberText.h"

namespace additions::views {

using picture::TPoint;
using yourmap::TEigenLine;

namespace {

// How far in from the picture's edge a line's tag stands, along the line, in pixels.
constexpr double kTagInset = 30;

constexpr const char* kTimes = "\u00D7";

// The nearest whole number, a half rounded up, with only the basic operations, which every
// target rounds alike.
int Nearest(double v) {
    const double up = std::floor(v + 0.5);
    return static_cast<int>(std::clamp(up, -double(1 << 24), double(1 << 24)));
}

TPoint Along(TPoint from, double dx, double dy, double pixels) {
    return {from.X + Nearest(dx * pixels), from.Y + Nearest(dy * pixels)};
}

// How far from the origin, along (dx, dy), the line leaves the picture; 0 where the origin
// lies outside it that way.
double ToEdge(TPoint origin, double dx, double dy, picture::TSize picture) {
    double far = std::numeric_limits<double>::infinity();
    if (dx > 0) far = std::min(far, (picture.Width - 1 - origin.X) / dx);
    if (dx < 0) far = std::min(far, -origin.X / dx);
    if (dy > 0) far = std::min(far, (picture.Height - 1 - origin.Y) / dy);
    if (dy < 0) far = std::min(far, -origin.Y / dy);
    return std::max(far, 0.0);
}

}  // namespace

std::string EigenLineTag(const TEigenLine& line) {
    const std::string value = numbers::TwoDecimals(line.value.ToDouble());
    switch (line.role) {
    case TEigenLine::TRole::Kept: return std::string(kTimes) + " " + value;
    case TEigenLine::TRole::Kernel: return std::string("kernel ") + kTimes + " 0";
    case TEigenLine::TRole::Image: return std::string("image ") + kTimes + " " + value;
    case TEigenLine::TRole::KernelAndImage: return "kernel = image";
    }
    return {};
}

TEigenLinesDrawing DrawEigenLines(const yourmap::TEigenLines& lines, TPoint origin, double scaleX, double scaleY,
                                  picture::TSize picture) {
    TEigenLinesDrawing drawing;
    // Far enough out that the line crosses the whole picture from wherever the origin lies.
    const double reach = 4.0 * (picture.Width + picture.Height + std::abs(origin.X) + std::abs(origin.Y));
    for (const TEigenLine& line : lines.lines) {
        // On the picture y runs down; scaled first so that the length is neither tiny nor huge.
        double dx = line.x * scaleX, dy = -line.y * scaleY;
        const double scale = std::max(std::abs(dx), std::abs(dy));
        if (!(scale > 0) || !std::isfinite(scale)) continue;
        dx /= scale;
        dy /= scale;
        const double length = std::sqrt(dx * dx + dy * dy);
        dx /= length;
        dy /= length;
        const TPoint from = Along(origin, dx, dy, -reach), to = Along(origin, dx, dy, reach);
        // The second pixel beside the first, across the line's main direction.
        const bool steep = std::abs(dy) > std::abs(dx);
        const int besideX = steep ? 1 : 0, besideY = steep ? 0 : 1;
        drawing.strokes.push_back({from, to});
        drawing.strokes.push_back({{from.X + besideX, from.Y + besideY}, {to.X + besideX, to.Y + besideY}});
        const double edge = ToEdge(origin, dx, dy, picture);
        drawing.labels.push_back({Along(origin, dx, dy, std::max(edge - kTagInset, edge / 2)), EigenLineTag(line)});
    }
    return drawing;
}

}  // namespace additions::views
