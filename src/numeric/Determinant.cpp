#include "Determinant.h"

#include <mpfr.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace numeric {

namespace {

// A double's exponents, so that MPFR rounds once, as a double would, subnormals included.
constexpr mpfr_exp_t kLeastExponent = -1073;
constexpr mpfr_exp_t kGreatestExponent = 1024;

__extension__ typedef __int128 TWide;
__extension__ typedef unsigned __int128 TUnsignedWide;

// A normal double or zero as a whole number times a power of two; none for the others.
struct TWhole {
    std::uint64_t mantissa;
    int exponent;
    bool negative;
};
std::optional<TWhole> WholeOf(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const int field = static_cast<int>(bits >> 52 & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (field == 0x7FF || (field == 0 && fraction != 0)) return std::nullopt;
    if (field == 0) return TWhole{0, 0, false};
    return TWhole{fraction | std::uint64_t{1} << 52, field - 1075, (bits >> 63) != 0};
}

// Products whose exponents lie this close are aligned within 125 bits, and their difference
// within 126, so that it is held exactly.
constexpr int kMostShift = 19;

// The exact difference of the exact products as a whole number of 128 bits, converted once
// (the conversion rounds to nearest, ties to even, as MPFR's MPFR_RNDN does) and scaled by a
// power of two that keeps it a normal double. Where it cannot be held so (far apart
// exponents, a zero, whose sign has rules of its own, a subnormal, an overflow), none, and
// MPFR works it out.
std::optional<double> ByWholeNumbers(double a, double b, double c, double d) {
    const std::optional<TWhole> wa = WholeOf(a), wb = WholeOf(b), wc = WholeOf(c), wd = WholeOf(d);
    if (!wa || !wb || !wc || !wd) return std::nullopt;
    const TUnsignedWide first = TUnsignedWide{wa->mantissa} * wd->mantissa;
    const TUnsignedWide second = TUnsignedWide{wb->mantissa} * wc->mantissa;
    if (first == 0 && second == 0) return std::nullopt;
    int firstExponent = wa->exponent + wd->exponent, secondExponent = wb->exponent + wc->exponent;
    if (first == 0) firstExponent = secondExponent;
    if (second == 0) secondExponent = firstExponent;
    const int exponent = std::min(firstExponent, secondExponent);
    if (std::max(firstExponent, secondExponent) - exponent > kMostShift) return std::nullopt;
    const TWide p = static_cast<TWide>(first << (firstExponent - exponent));
    const TWide q = static_cast<TWide>(second << (secondExponent - exponent));
    const TWide difference = (wa->negative != wd->negative ? -p : p) - (wb->negative != wc->negative ? -q : q);
    if (difference == 0) return std::nullopt;
    // The whole number is at least 1 and below 2^126: the scale keeps the result normal.
    if (exponent < -1022 || exponent + 126 > 1023) return std::nullopt;
    const std::uint64_t scaleBits = static_cast<std::uint64_t>(exponent + 1023) << 52;
    double scale;
    std::memcpy(&scale, &scaleBits, sizeof scale);
    return static_cast<double>(difference) * scale;
}

}  // namespace

// Most matrices' entries lie near each other in size, and their determinant is worked out
// in whole numbers, as the views and the numbers need it at every frame; MPFR for the rest.
double Determinant(double a, double b, double c, double d) {
    if (const std::optional<double> quick = ByWholeNumbers(a, b, c, d)) return *quick;
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(kLeastExponent);
    mpfr_set_emax(kGreatestExponent);
    mpfr_t ma, mb, mc, md, det;
    mpfr_inits2(53, ma, mb, mc, md, det, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(ma, a, MPFR_RNDN);
    mpfr_set_d(mb, b, MPFR_RNDN);
    mpfr_set_d(mc, c, MPFR_RNDN);
    mpfr_set_d(md, d, MPFR_RNDN);
    // a·d − b·c with one rounding.
    const int inexact = mpfr_fmms(det, ma, md, mb, mc, MPFR_RNDN);
    mpfr_subnormalize(det, inexact, MPFR_RNDN);
    const double result = mpfr_get_d(det, MPFR_RNDN);
    mpfr_clears(ma, mb, mc, md, det, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return result;
}

}  // namespace numeric
