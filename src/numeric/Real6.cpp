/*
 * Packs an extended value into six bytes and unpacks them into a double. Store works on the raw
 * bits, so it rounds once, from the full 64-bit significand. Byte 0 takes the biased exponent,
 * bytes 1 to 5 the fraction, low byte first, with the sign in byte 5's top bit.
 */
#include "Real6.h"

#include <cmath>

#include "FloatErrors.h"

namespace numeric {
namespace {

constexpr int kExponentBias = 129;
constexpr int kDroppedBits = 64 - 40;
constexpr std::uint64_t kHalfOfLastKept = std::uint64_t{1} << (kDroppedBits - 1);

}  // namespace

TReal6::Bytes TReal6::Store(const Extended& value) {
    const ExtendedBits bits = value.Bits();
    if (bits.exponent == ExtendedBits::kInfinityExponent) throw FloatOverflow();
    // Either zero stores as six zero bytes, dropping the sign of -0; the shifting loop below would
    // never end on a zero significand.
    if (bits.significand == 0) return {};
    // Subnormal extended values lie far below 2^-128 and store as 0 below; normalising
    // them first keeps the arithmetic uniform.
    int exponent = bits.exponent == 0 ? 1 - ExtendedBits::kBias : bits.exponent - ExtendedBits::kBias;
    std::uint64_t significand = bits.significand;
    while ((significand >> 63) == 0) {
        significand <<= 1;
        --exponent;
    }
    const std::uint64_t rounded = significand + kHalfOfLastKept;
    if (rounded < significand) {  // carried out of the top: 1.111… became 10.000…
        significand = std::uint64_t{1} << 63;
        ++exponent;
    } else {
        significand = rounded;
    }
    const int biased = exponent + kExponentBias;
    if (biased < 1) return {};
    if (biased > 255) throw FloatOverflow();

    // Masking off the leading 1 leaves bit 39 free for the sign.
    const std::uint64_t fraction = (significand >> kDroppedBits) & ((std::uint64_t{1} << 39) - 1);
    Bytes out{};
    out[0] = static_cast<std::uint8_t>(biased);
    for (int i = 0; i < 5; ++i) out[1 + i] = static_cast<std::uint8_t>(fraction >> (8 * i));
    if (bits.negative) out[5] |= 0x80;
    return out;
}

double TReal6::ToDouble() const {
    if (bytes_[0] == 0) return 0.0;
    std::uint64_t fraction = 0;
    for (int i = 0; i < 5; ++i) fraction |= std::uint64_t{bytes_[1 + i]} << (8 * i);
    fraction &= (std::uint64_t{1} << 39) - 1;
    // Forty bits fit a double's 53: 1.0, stored with exponent byte 129, gives 2^39 · 2^-39.
    const double magnitude =
        std::ldexp(static_cast<double>((std::uint64_t{1} << 39) | fraction), bytes_[0] - kExponentBias - 39);
    return (bytes_[5] & 0x80) ? -magnitude : magnitude;
}

}  // namespace numeric
