#include "EigenLinesSpoken.h"

#include "PictureDescription.h"
#include "i18n/Catalogue.h"

namespace additions::access {

namespace {

using i18n::Filled;
using i18n::Tr;
using yourmap::TEigenLine;
using yourmap::TEigenLines;

std::string Value(const TEigenLine& line) { return Spoken(line.value.ToDouble()); }

std::string OfLines(const std::vector<TEigenLine>& lines) {
    if (lines.size() == 1 && lines[0].role == TEigenLine::TRole::KernelAndImage)
        //: A singular map whose kernel is its image (a shear onto a line, squashed once more): the
        //: plane goes onto that line, and the line itself to the origin.
        return Tr("Description", "One eigen line, which is both the kernel and the image: it goes to 0.");
    if (lines.size() == 1)
        //: The one line through the origin that the map keeps, with its eigenvalue %1.
        return Filled(Tr("Description", "One eigen line, eigenvalue %1."), {Value(lines[0])});
    if (lines[0].role == TEigenLine::TRole::Kernel || lines[1].role == TEigenLine::TRole::Kernel) {
        const TEigenLine& image = lines[0].role == TEigenLine::TRole::Image ? lines[0] : lines[1];
        //: A singular map: the line that goes to the origin (its kernel), and the line it maps
        //: the plane onto (its image), which it multiplies by the eigenvalue %1.
        return Filled(Tr("Description", "The kernel, which goes to 0, and the image, eigenvalue %1."), {Value(image)});
    }
    //: The two lines through the origin that the map keeps, with their eigenvalues, the smaller first.
    return Filled(Tr("Description", "Two eigen lines, eigenvalues %1 and %2."), {Value(lines[0]), Value(lines[1])});
}

}  // namespace

std::string EigenLinesSpoken(const TEigenLines& lines) {
    switch (lines.kind) {
    //: The identity or a uniform scaling: every line through the origin is mapped onto itself.
    case TEigenLines::TKind::EveryLineStays: return Tr("Description", "Every line stays.");
    //: No real eigenvalue: no line through the origin is mapped onto itself.
    case TEigenLines::TKind::EveryLineTurned: return Tr("Description", "Every line is turned.");
    //: The zero map: every point goes to the origin.
    case TEigenLines::TKind::EveryLineToZero: return Tr("Description", "Every line goes to 0.");
    case TEigenLines::TKind::Lines: return OfLines(lines.lines);
    }
    return {};
}

}  // namespace additions::access
