#pragma once
// TReal6, the 6-byte real of the movies' parameters: a 40-bit significand (hidden leading 1
// and 39 stored bits) and an exponent biased by 129. The rotation's angle is summed in this
// format, and its rounding on every store is what makes the rotation end after 100 frames.
#include <array>
#include <cstdint>

#include "Extended.h"

namespace numeric {

class TReal6 {
public:
    using Bytes = std::array<std::uint8_t, 6>;

    constexpr TReal6() = default;  // 0
    explicit TReal6(const Extended& value) : bytes_(Store(value)) {}
    static constexpr TReal6 FromBytes(const Bytes& bytes) { return TReal6(bytes); }

    const Bytes& bytes() const { return bytes_; }
    double ToDouble() const;  // exact
    Extended ToExtended() const { return Extended(ToDouble()); }

private:
    explicit constexpr TReal6(const Bytes& bytes) : bytes_(bytes) {}
    // Rounds to 40 significant bits, halfway cases away from zero; magnitudes below 2^-128
    // store as 0 and those of 2^127 or more are an overflow.
    static Bytes Store(const Extended& value);

    Bytes bytes_{};
};

}  // namespace numeric
