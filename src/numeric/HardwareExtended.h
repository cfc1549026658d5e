#pragma once
// Extended arithmetic on the compiler's long double, where that type is the 80-bit format
// with a 64-bit significand (x86 with gcc or clang). Every operation rounds to nearest with
// ties to even, exactly as the portable backend does.
#include <cstdint>

#include "ExtendedBits.h"

namespace numeric {

class HardwareExtended {
public:
    constexpr HardwareExtended() = default;
    HardwareExtended(double value);   // exact; a not-a-number is an invalid operation
    HardwareExtended(std::int32_t value) : value_(value) {}
    HardwareExtended(std::int64_t value) : value_(static_cast<long double>(value)) {}

    friend HardwareExtended operator+(HardwareExtended a, HardwareExtended b);
    friend HardwareExtended operator-(HardwareExtended a, HardwareExtended b);
    friend HardwareExtended operator*(HardwareExtended a, HardwareExtended b);
    friend HardwareExtended operator/(HardwareExtended a, HardwareExtended b);
    HardwareExtended operator-() const { return FromRaw(-value_); }

    friend bool operator==(HardwareExtended a, HardwareExtended b) { return a.value_ == b.value_; }
    friend bool operator<(HardwareExtended a, HardwareExtended b) { return a.value_ < b.value_; }
    friend bool operator<=(HardwareExtended a, HardwareExtended b) { return a.value_ <= b.value_; }
    friend bool operator>(HardwareExtended a, HardwareExtended b) { return a.value_ > b.value_; }
    friend bool operator>=(HardwareExtended a, HardwareExtended b) { return a.value_ >= b.value_; }

    double ToDouble() const;              // nearest double; beyond its range an overflow
    std::int32_t RoundToInt32() const;    // ties to even; not fitting is an invalid operation
    ExtendedBits Bits() const;
    bool IsFinite() const;

private:
    static HardwareExtended FromRaw(long double v) {
        HardwareExtended r;
        r.value_ = v;
        return r;
    }
    long double value_ = 0.0L;
};

}  // namespace numeric
