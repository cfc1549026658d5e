#pragma once
// One entry of the map as a pupil types it, read exactly: a whole number ("12"), a decimal
// ("-0.75", ".5", "2.") or a fraction of two whole numbers ("3/4", "-1/3"), with blanks
// around it allowed and a sign (-, + or the minus sign U+2212) in front of it only: "6/-4"
// is not read. Nothing typed is ever run; the reader checks it character by character.
#include <optional>
#include <string>
#include <string_view>

#include "yourmap/Rational.h"

namespace additions::yourmap {

// The bounds of an entry. The triangle's corners A(6, 2), B(2, 1) and C(3, 4) have
// coordinates of at most 6, and at most 8 together (A's), so that with every entry between
// -1000 and 1000 each corner's image, and each frame's on the straight path, stays within
// 8000 units of the axes (within 8000 * sqrt(2) of the origin on the turning path): well
// inside the pixels the canvas draws. A denominator of at most 1000000 (six decimal places)
// keeps the numbers in the map's name short enough to read.
inline constexpr int kLargestEntry = 1000;
inline constexpr int kLargestDenominator = 1000000;
// What no entry within the bounds needs: a longer text is not read at all, and is TooLarge.
inline constexpr int kLongestEntry = 40;  // characters
// A decimal with more digits after its point is DenominatorTooLarge, even where it reduces
// to a short fraction ("0.5000000000000").
inline constexpr int kMostDecimals = 12;

enum class TEntryProblem { None, Empty, NotANumber, ZeroDenominator, TooLarge, DenominatorTooLarge };

struct TEntryRead {
    std::optional<TRational> value;  // there exactly where the problem is None
    TEntryProblem problem = TEntryProblem::None;
};

// Reads the point as the decimal sign, and the language's own too (the comma in German,
// U+066B in Arabic), as the program writes numbers to the pupil.
TEntryRead ReadEntry(std::string_view text);
// Reads the point, and decimalSign too unless it is empty: ParseMap passes ".", so that a
// map in a command line or a link reads the same in every language.
TEntryRead ReadEntry(std::string_view text, std::string_view decimalSign);

// Whether a value keeps to the bounds: None, TooLarge or DenominatorTooLarge.
TEntryProblem BoundsProblem(const TRational& value);

// What is wrong, in the language, naming the entry ("a" to "d", or a preset's "k"); empty for
// None.
std::string ProblemText(TEntryProblem problem, std::string_view entryName);

}  // namespace additions::yourmap
