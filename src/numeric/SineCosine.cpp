#include "SineCosine.h"

#include <mpfr.h>

namespace numeric {

TSineCosine SineCosine(double angle) {
    // At a double's 53 bits MPFR rounds each result once, correctly; results of magnitude at
    // most 1 never reach the edges of its exponent range, where a second rounding could come.
    mpfr_t x, sine, cosine;
    mpfr_inits2(53, x, sine, cosine, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(x, angle, MPFR_RNDN);
    mpfr_sin_cos(sine, cosine, x, MPFR_RNDN);
    const TSineCosine result{mpfr_get_d(sine, MPFR_RNDN), mpfr_get_d(cosine, MPFR_RNDN)};
    mpfr_clears(x, sine, cosine, static_cast<mpfr_ptr>(nullptr));
    return result;
}

}  // namespace numeric
