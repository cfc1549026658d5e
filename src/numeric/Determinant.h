#pragma once
// The determinant a·d − b·c of a 2 × 2 matrix of doubles, correctly rounded to double: the
// two products are not rounded on their way, so a difference of nearly equal products keeps
// its sign and its digits, and it is the same on every platform, as the frames' numbers are.
namespace numeric {

double Determinant(double a, double b, double c, double d);

}  // namespace numeric
