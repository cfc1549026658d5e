// The determinant is rounded once, from the exact difference of the exact products: where
// they nearly cancel, a double's own a * d - b * c loses every digit, or its sign. Here in
// the browser's build too (numeric_in_wasm).
#include <gtest/gtest.h>

#include <mpfr.h>

#include <cmath>
#include <limits>
#include <random>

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

// The exact rational a·d − b·c, rounded once by MPFR: within the normal doubles, where the
// matrices below keep it, that is the double nearest it.
double ExactlyRounded(double a, double b, double c, double d) {
    mpq_t pa, pb, pc, pd, ad, bc;
    for (mpq_ptr q : {pa, pb, pc, pd, ad, bc}) mpq_init(q);
    mpq_set_d(pa, a);
    mpq_set_d(pb, b);
    mpq_set_d(pc, c);
    mpq_set_d(pd, d);
    mpq_mul(ad, pa, pd);
    mpq_mul(bc, pb, pc);
    mpq_sub(ad, ad, bc);
    mpfr_t rounded;
    mpfr_init2(rounded, 53);
    mpfr_set_q(rounded, ad, MPFR_RNDN);
    const double result = mpfr_get_d(rounded, MPFR_RNDN);
    mpfr_clear(rounded);
    for (mpq_ptr q : {pa, pb, pc, pd, ad, bc}) mpq_clear(q);
    return result;
}

// Matrices as the movies and the class's maps make them, and worse: entries of every size
// from near each other to far apart, products that nearly cancel (the last bits of a
// quotient), a zero among the entries, the frames of a turn.
TEST(Determinant, IsTheExactRationalRoundedOnceForMatricesOfEverySize) {
    std::mt19937_64 random(20270102);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponents(-60, 60);
    const auto entry = [&] { return std::ldexp(unit(random), exponents(random)); };
    for (int i = 0; i < 20000; ++i) {
        double a = entry(), b = entry(), c = entry(), d = entry();
        switch (i % 5) {
        case 1: c = a * d / b; break;  // products within a few bits of each other
        case 2: c = std::nextafter(a * d / b, 0.0); break;
        case 3: (i % 2 ? a : c) = 0; break;  // one product zero
        case 4: {
            const double turn = 0.0628318530717958648 * (i % 100);
            a = d = std::cos(turn);
            b = std::sin(turn);
            c = -b;
            break;
        }
        default: break;
        }
        const double expected = ExactlyRounded(a, b, c, d);
        if (!std::isnormal(expected)) continue;  // a zero's sign is the table's above
        ASSERT_EQ(numeric::Determinant(a, b, c, d), expected) << a << " " << b << " " << c << " " << d;
    }
}

}  // namespace
