#pragma once
// Numbers as text that reads back exactly: the shortest decimal that gives the same double.
#include <string>

namespace additions::numbers {

std::string Shortest(double value);
// The same through printf, for a standard library without a shortest to_chars for doubles
// (the browser build's); Shortest uses it there.
std::string ShortestByPrintf(double value);
// Rounded to two decimals for people, with no trailing zeros, a point and a real minus sign
// (U+2212); a value that rounds to zero is "0", whatever its sign.
std::string TwoDecimals(double value);

}  // namespace additions::numbers
