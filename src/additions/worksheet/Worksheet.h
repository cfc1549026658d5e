#pragma once
// What a worksheet says, in the language in use, apart from its pictures: for each moment its
// title ("Flip, frame 21 of 41"), the triangle the frame's map starts from, the map's matrix
// as a textbook writes it, and the blanks a pupil fills in with their questions; and the
// answers that fill them, the numbers exactly as "Numbers" gives them.
//
// The program multiplies points as rows from the left, so its matrix's first row is where
// (1, 0) goes. A textbook multiplies columns from the right, (x, y) to (a x + b y, c x + d y),
// as "Your Map" writes its entries: its matrix is the transpose of the program's upper left
// 2 x 2 part, and that is the one the sheet shows. The program's third row and column only
// carry the homogeneous coordinate: every movie's map leaves the origin where it is.
#include <array>
#include <string>
#include <vector>

#include "program/Geometry.h"
#include "program/MovieFrame.h"
#include "views/Moment.h"

namespace additions::worksheet {

// Rows as the textbook writes them: {{a, b}, {c, d}}.
using TTextbookMatrix = std::array<std::array<std::string, 2>, 2>;

struct TSheetMoment {
    views::TMoment at;
    std::string title;                   // "Flip, frame 21 of 41"
    std::string startsFrom;              // "The map takes the triangle A (6, 2), B (2, 1), C (3, 4)."
    TTextbookMatrix matrix;              // the numbers as "Numbers" writes them
    std::array<std::string, 3> corners;  // "A (6, 2)": the corners the map takes
    std::array<std::string, 3> images;   // the answers: "(-6, 2)", where each corner goes
    std::string determinant;             // the answer: the determinant, correctly rounded
    std::string turnedOver;              // the answer: "Yes: the determinant is negative."
};

// The texts every sheet shares: its title and the questions, in the language in use.
struct TSheetTexts {
    std::string title;
    std::string name;  // "Name:", where the pupil writes it
    std::string matrix;
    std::array<std::string, 3> whereGoes;  // "Where does A go?"
    std::string determinantAsked;          // "What is the determinant?"
    std::string turnedOverAsked;           // "Is the triangle turned over?"
    std::string answers;                   // the answer pages' heading
};

TSheetTexts SheetTexts();

// The moment as the frame shows it: base holds the corners the frame's map was applied to.
TSheetMoment SheetMoment(const TMovieFrame& frame, const std::array<THomPoint, 3>& base);

// The textbook's matrix of the program's: the transpose of its upper left 2 x 2 part.
std::array<std::array<double, 2>, 2> TextbookMatrix(const TMatrix3& program);

// A number as "Numbers" writes it: the shortest decimal that reads back to the same double,
// with the language's decimal sign.
std::string NumberText(double value);
// "(x, y)" as the language writes a point.
std::string PointText(const THomPoint& p);

// The corners' letters, as the picture names them.
inline constexpr std::array kCornerNames{"A", "B", "C"};

}  // namespace additions::worksheet
