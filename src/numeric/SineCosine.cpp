#include "SineCosine.h"

#include <mpfr.h>

namespace numeric {

TSineCosine SineCosine(double angle) {
    // At a double's 53 bits MPFR rounds each result once, correctly; results of magnitude at
    // most 1 never reach the edges of its exponent range, where a second rounding could come.
    // The three numbers keep their digits on the stack: each frame of the rotation asks for
    // a pair, and their memory taken from the heap and given back was a twentieth of it.
    MPFR_DECL_INIT(x, 53);
    MPFR_DECL_INIT(sine, 53);
    MPFR_DECL_INIT(cosine, 53);
    mpfr_set_d(x, angle, MPFR_RNDN);
    mpfr_sin_cos(sine, cosine, x, MPFR_RNDN);
    return {mpfr_get_d(sine, MPFR_RNDN), mpfr_get_d(cosine, MPFR_RNDN)};
}

}  // namespace numeric
