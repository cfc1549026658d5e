#pragma once
// The program's extended arithmetic: 64-bit significand, round to nearest with ties to
// even, the 80-bit format's exponent range. Expressions are evaluated in it and rounded to
// double only where a result is stored; the axes' ticks and the rotation's frames depend
// on that. The build chooses the backend: the hardware one where long double is the 80-bit
// format, MPFR elsewhere, so that every platform draws the same picture.
#if GEOMOVIES_EXTENDED_MPFR
#include "MpfrExtended.h"
namespace numeric {
using Extended = MpfrExtended;
}
#else
#include "HardwareExtended.h"
namespace numeric {
using Extended = HardwareExtended;
}
#endif
