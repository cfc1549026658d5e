#include "Worksheet.h"

#include "i18n/Catalogue.h"
#include "numbers/NumberText.h"
#include "numbers/NumbersTable.h"

namespace additions::worksheet {

namespace {

using i18n::Tr;

// The answer to "Is the triangle turned over?", by the determinant's sign.
std::string TurnedOver(double determinant) {
    //: An answer on a worksheet: the triangle's corners go round the other way
    if (determinant < 0) return Tr("Worksheet", "Yes: the determinant is negative.");
    //: An answer on a worksheet: the triangle keeps its orientation
    if (determinant > 0) return Tr("Worksheet", "No: the determinant is positive.");
    //: An answer on a worksheet: the triangle is squeezed flat, so it is neither way round
    return Tr("Worksheet", "Neither: the determinant is 0, the triangle has no area left.");
}

// A corner with its point, kept left to right as one piece inside a right-to-left sentence,
// so that its brackets stay where a textbook has them.
std::string LeftToRight(std::string text) {
    if (!i18n::InUse().rightToLeft) return text;
    return "\u2066" + text + "\u2069";
}

}  // namespace

TSheetTexts SheetTexts() {
    TSheetTexts texts;
    //: The title on a worksheet's first page
    texts.title = Tr("Worksheet", "Worksheet: moving a triangle with a matrix");
    //: Where a pupil writes their name on a worksheet
    texts.name = Tr("Worksheet", "Name:");
    //: The label before a frame's 2 x 2 matrix on a worksheet
    texts.matrix = Tr("Worksheet", "Matrix:");
    for (int i = 0; i < 3; ++i)
        //: A worksheet's question under a blank: %1 is a corner's letter (A, B or C), which stays
        texts.whereGoes[i] = i18n::Filled(Tr("Worksheet", "Where does %1 go?"), {kCornerNames[i]});
    //: A worksheet's question under a blank: the determinant of the frame's matrix
    texts.determinantAsked = Tr("Worksheet", "What is the determinant?");
    //: A worksheet's question: whether the corners A, B, C now go round the other way
    texts.turnedOverAsked = Tr("Worksheet", "Is the triangle turned over?");
    //: The heading of a worksheet's answer pages
    texts.answers = Tr("Worksheet", "Answers");
    return texts;
}

std::array<std::array<double, 2>, 2> TextbookMatrix(const TMatrix3& m) {
    return {{{m(1, 1), m(2, 1)}, {m(1, 2), m(2, 2)}}};
}

std::string NumberText(double value) { return i18n::WithDecimalSign(numbers::Shortest(value)); }

std::string PointText(const THomPoint& p) {
    //: A point's coordinates on a worksheet: %1 is x, %2 is y; with a decimal comma, a textbook separates them otherwise
    return i18n::Filled(Tr("Worksheet", "(%1, %2)"), {NumberText(p.X), NumberText(p.Y)});
}

TSheetMoment SheetMoment(const TMovieFrame& frame, const std::array<THomPoint, 3>& base) {
    TSheetMoment moment;
    moment.at = {frame.movie, frame.frame};
    //: A moment's title on a worksheet: %1 is the movie's name, %2 the frame, %3 the movie's frames
    moment.title = i18n::Filled(Tr("Worksheet", "%1, frame %2 of %3"),
                                {Tr("Description", numbers::MovieName(frame.movie)), std::to_string(frame.frame),
                                 std::to_string(frame.Frames())});
    const auto textbook = TextbookMatrix(frame.matrix);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) moment.matrix[r][c] = NumberText(textbook[r][c]);
    for (int i = 0; i < 3; ++i) {
        moment.corners[i] = LeftToRight(std::string(kCornerNames[i]) + " " + PointText(base[i]));
        moment.images[i] = PointText(frame.shown[i]);
    }
    //: On a worksheet, before the matrix: %1, %2 and %3 are the corners with their coordinates, "A (6, 2)"
    moment.startsFrom = i18n::Filled(Tr("Worksheet", "The map takes the triangle %1, %2, %3."),
                                     {moment.corners[0], moment.corners[1], moment.corners[2]});
    const double determinant = numbers::Determinant(frame);
    moment.determinant = NumberText(determinant);
    moment.turnedOver = TurnedOver(determinant);
    return moment;
}

}  // namespace additions::worksheet
