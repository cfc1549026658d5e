#pragma once
// The exact contents of an 80-bit extended value: sign, biased 15-bit exponent and the
// 64-bit significand with its explicit integer bit. Both arithmetic backends report their
// values in this form, so that they can be compared bit for bit and so that the 6-byte
// real can round from the full significand.
#include <compare>
#include <cstdint>

namespace numeric {

struct ExtendedBits {
    bool negative = false;
    std::uint16_t exponent = 0;     // 0: zero or subnormal; 0x7FFF: infinity
    std::uint64_t significand = 0;  // bit 63 is the integer bit

    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kInfinityExponent = 0x7FFF;

    friend constexpr bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

}  // namespace numeric
