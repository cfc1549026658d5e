#pragma once
// A real number worked out in MPFR at a fixed precision, freed with its scope: enough bits
// that the few operations of a frame or an eigen line's direction (a root and one or two
// operations after it) leave the result far closer to its true value than half a double's
// last place, so that rounding once gives the same double on every target, MPFR's results
// at a given precision being the same everywhere.
#include <mpfr.h>

#include "yourmap/Rational.h"

namespace additions::yourmap {

class TBigReal {
public:
    static constexpr mpfr_prec_t kBits = 128;

    TBigReal() { mpfr_init2(x_, kBits); }
    explicit TBigReal(const TRational& q) : TBigReal() { mpfr_set_q(x_, q.Get(), MPFR_RNDN); }
    TBigReal(const TBigReal&) = delete;
    TBigReal& operator=(const TBigReal&) = delete;
    ~TBigReal() { mpfr_clear(x_); }
    operator mpfr_ptr() { return x_; }
    double ToDouble() const { return mpfr_get_d(x_, MPFR_RNDN); }

private:
    mpfr_t x_;
};

}  // namespace additions::yourmap
