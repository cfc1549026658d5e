/*
 * The throws behind the header's inline arithmetic, and the conversions of a value to a 32-bit
 * integer and to its bits.
 */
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

std::int32_t HardwareExtended::RoundToInt32() const {
    const long double rounded = std::nearbyint(value_);
    // Checked after rounding, so 2147483647.5, which rounds to 2147483648, is refused; the negated
    // test also catches a not-a-number.
    if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L)) throw FloatInvalidOperation();
    return static_cast<std::int32_t>(rounded);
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
