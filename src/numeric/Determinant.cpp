#include "Determinant.h"

#include <mpfr.h>

namespace numeric {

namespace {

// A double's exponents, so that MPFR rounds once, as a double would, subnormals included.
constexpr mpfr_exp_t kLeastExponent = -1073;
constexpr mpfr_exp_t kGreatestExponent = 1024;

}  // namespace

double Determinant(double a, double b, double c, double d) {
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
