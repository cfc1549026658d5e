#pragma once
// What the eigen lines view draws for a frame: each line the frame's map keeps across the
// whole picture through the origin, two pixels wide, with a tag near where it leaves the
// picture saying what the map multiplies it by ("× 1.5"), or that it is the kernel, which
// goes to 0, or the image. A map that keeps every line, turns every line or sends every line
// to 0 draws nothing: the spoken description says so.
#include <string>
#include <vector>

#include "picture/Color.h"
#include "picture/Rect.h"
#include "yourmap/EigenLines.h"

namespace additions::views {

struct TEigenLinesDrawing {
    struct TStroke {
        picture::TPoint from, to;
    };
    struct TLabel {
        picture::TPoint centre;
        std::string text;
    };
    std::vector<TStroke> strokes;
    std::vector<TLabel> labels;
};

// scaleX and scaleY: the picture's pixels per unit across and up, as the drawing maps them;
// origin: where (0, 0) lies on the picture.
TEigenLinesDrawing DrawEigenLines(const yourmap::TEigenLines& lines, picture::TPoint origin, double scaleX,
                                  double scaleY, picture::TSize picture);
// The tag's text: "× 1.5", "kernel × 0", "image × 2", "kernel = image".
std::string EigenLineTag(const yourmap::TEigenLine& line);

}  // namespace additions::views
