#include "HardwareExtended.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "FloatErrors.h"

static_assert(LDBL_MANT_DIG == 64, "the hardware backend needs long double with a 64-bit significand");

namespace numeric {

namespace hardware {
void ThrowInvalid() { throw FloatInvalidOperation(); }
void ThrowDivideByZero() { throw FloatDivideByZero(); }
void ThrowOverflow() { throw FloatOverflow(); }
}  // namespace hardware

// std::rint rounds in the current mode, which the program leaves at to nearest, ties to even.
// Unlike std::nearbyint it may raise the inexact flag, which nothing reads, and so it needs
// no saving and restoring of the floating-point environment around it: one frndint, where
// the other cost most of a frame's drawing.
std::int32_t HardwareExtended::RoundToInt32() const {
    const long double rounded = std::rint(value_);
    if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L)) throw FloatInvalidOperation();
    // Whole and within 32 bits, the value is exact as a double; converting from that needs no
    // change of the x87 unit's rounding for the truncation a cast from long double asks for.
    return static_cast<std::int32_t>(static_cast<double>(rounded));
}

ExtendedBits HardwareExtended::Bits() const {
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &value_, sizeof value_);
    ExtendedBits bits;
    // Bytes 0 to 7 hold the significand, 8 and 9 the exponent with the sign on top; the rest is
    // padding. 1.0 gives exponent 0x3FFF.
    std::memcpy(&bits.significand, raw, 8);
    const unsigned signAndExponent = raw[8] | (raw[9] << 8);
    bits.negative = (signAndExponent & 0x8000u) != 0;
    bits.exponent = static_cast<std::uint16_t>(signAndExponent & 0x7FFFu);
    return bits;
}

}  // namespace numeric
