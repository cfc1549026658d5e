// The determinant is rounded once, from the exact difference of the exact products: where
// they nearly cancel, a double's own a * d - b * c loses every digit, or its sign. Here in
// the browser's build too (numeric_in_wasm).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numeric/Determinant.h"

namespace {

struct TCase {
    const char* what;
    double a, b, c, d, determinant;
};

TEST(Determinant, IsTheExactDifferenceRoundedOnce) {
    const double e = std::ldexp(1.0, -52);  // a double's epsilon
    const double tiny = std::numeric_limits<double>::denorm_min();
    const TCase kCases[] = {
        {"plain", 2.0, 3.0, 5.0, 7.0, -1.0},
        {"the identity", 1.0, 0.0, 0.0, 1.0, 1.0},
        // (1 + e)(1 - e) = 1 - e^2: rounded on its way it is 1, and the difference 0.
        {"products that nearly cancel", 1.0 + e, 1.0, 1.0, 1.0 - e, -e * e},
        {"the sign kept where they nearly cancel", 1.0, 1.0 + e, 1.0 - e, 1.0, e * e},
        {"equal products", 0.1, 0.3, 0.1, 0.3, 0.0},
        // Among the subnormals, rounded once as a double is: 3/4 - 1/4 of the least one is
        // a half, a tie, which goes to the even 0; rounding each product first gives 1.
        {"the least subnormal", std::ldexp(1.0, -537), 0.0, 0.0, std::ldexp(1.0, -537), tiny},
        {"a subnormal tie", std::ldexp(3.0, -539), std::ldexp(1.0, -539), std::ldexp(1.0, -537), std::ldexp(1.0, -537),
         0.0},
    };
    for (const TCase& c : kCases) {
        const double got = numeric::Determinant(c.a, c.b, c.c, c.d);
        EXPECT_EQ(got, c.determinant) << c.what;
        EXPECT_EQ(std::signbit(got), std::signbit(c.determinant)) << c.what;
    }
    const double naive = (1.0 + e) * (1.0 - e) - 1.0 * 1.0;
    EXPECT_EQ(naive, 0.0) << "a double's own difference loses it";
}

}  // namespace
