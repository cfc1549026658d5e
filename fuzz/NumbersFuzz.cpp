// The numbers: stores into the 6-byte real round as documented (to 40 bits, halves away
// from zero, below 2^-128 to 0, from 2^127 an overflow), and, where both backends exist,
// the extended operations give the same bits on the hardware and on MPFR.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>

#include "numeric/FloatErrors.h"
#include "numeric/Real6.h"
#if GEOMOVIES_FUZZ_BOTH_BACKENDS
#include "numeric/HardwareExtended.h"
#include "numeric/MpfrExtended.h"
#endif

using numeric::Extended;
using numeric::TReal6;

namespace {

template <class E>
bool Apply(int op, const E& a, const E& b, E& out) {
    try {
        switch (op) {
        case 0: out = a + b; break;
        case 1: out = a - b; break;
        case 2: out = a * b; break;
        default: out = a / b; break;
        }
        return true;
    } catch (const numeric::FloatError&) {
        return false;
    }
}

Extended Magnitude(const Extended& x) { return x < Extended(0.0) ? -x : x; }

void CheckStore(const Extended& x) {
    if (!x.IsFinite()) return;
    const Extended magnitude = Magnitude(x);
    try {
        const numeric::TReal6 stored(x);
        const double r = stored.ToDouble();
        if (numeric::TReal6::FromBytes(stored.bytes()).bytes() != stored.bytes()) std::abort();
        if (r == 0.0) {
            // Only what lies below 2^-128 after rounding stores as zero.
            if (!(magnitude < Extended(0x1p-128))) std::abort();
            return;
        }
        const int e = std::ilogb(r);                                                 // r's binary exponent
        const Extended halfPlace(std::ldexp(1.0, e - 40));                           // half of the 40th bit's place
        const Extended error = Magnitude(Extended(r) - x);                           // exact: both lie within a place
        if (error > halfPlace) std::abort();                                         // the nearest 40-bit value
        if (error == halfPlace && Magnitude(Extended(r)) < magnitude) std::abort();  // halves away from zero
        if (TReal6(Extended(r)).bytes() != stored.bytes()) std::abort();             // stores of exact values are exact
    } catch (const numeric::FloatOverflow&) {
        if (magnitude < Extended(0x1p127) - Extended(0x1p86)) std::abort();  // rounds below 2^127: must fit
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    while (data.remaining_bytes() >= 17) {
        const double a = data.ConsumeFloatingPoint<double>(), b = data.ConsumeFloatingPoint<double>();
        const int op = data.ConsumeIntegralInRange<int>(0, 3);
        if (std::isnan(a) || std::isnan(b)) continue;
        Extended x;
        if (Apply(op, Extended(a), Extended(b), x)) CheckStore(x);
#if GEOMOVIES_FUZZ_BOTH_BACKENDS
        numeric::HardwareExtended hw;
        numeric::MpfrExtended mp;
        const bool hwOk = Apply(op, numeric::HardwareExtended(a), numeric::HardwareExtended(b), hw);
        const bool mpOk = Apply(op, numeric::MpfrExtended(a), numeric::MpfrExtended(b), mp);
        if (hwOk != mpOk || (hwOk && !(hw.Bits() == mp.Bits()))) std::abort();
#endif
    }
    return 0;
}
