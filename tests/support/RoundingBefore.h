#pragma once
// The program's rounding to a whole number as it was first written: std::nearbyint on the
// 80-bit long double, which saves and restores the floating-point environment around each
// rounding. The rounding test sets every rounding of a run beside it, and the movies'
// benchmark puts it in the program's place to time a frame as it was.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "numeric/ExtendedBits.h"

namespace support {

static_assert(LDBL_MANT_DIG == 64, "the rounding before is taken on the 80-bit long double");

// The long double whose bits these are: the significand, then sign and exponent, as x87
// lays them out in memory.
inline long double AsLongDouble(const numeric::ExtendedBits& bits) {
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &bits.significand, 8);
    const unsigned signAndExponent = bits.exponent | (bits.negative ? 0x8000u : 0u);
    raw[8] = static_cast<unsigned char>(signAndExponent & 0xFF);
    raw[9] = static_cast<unsigned char>(signAndExponent >> 8);
    long double value;
    std::memcpy(&value, raw, sizeof value);
    return value;
}

// The nearest whole number in the current rounding mode, or none where it does not fit in
// 32 bits (an invalid operation).
inline std::optional<std::int32_t> RoundingBefore(long double value) {
    const long double rounded = std::nearbyint(value);
    if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L)) return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

}  // namespace support
