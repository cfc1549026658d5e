#pragma once
// Extended arithmetic on the compiler's long double, where that type is the 80-bit format
// with a 64-bit significand (x86 with gcc or clang). Every operation rounds to nearest with
// ties to even, exactly as the portable backend does.
#include <cmath>
#include <cstdint>

#include "ExtendedBits.h"

namespace numeric {

namespace hardware {
// Out of line and rarely taken: the arithmetic itself stays inline.
[[noreturn]] void ThrowInvalid();
[[noreturn]] void ThrowDivideByZero();
[[noreturn]] void ThrowOverflow();

// A result is checked as the x87 unit with unmasked exceptions would check it: a
// not-a-number is an invalid operation, an infinity made from finite operands an overflow.
inline long double Checked(long double result, long double a, long double b) {
    if (!std::isfinite(result)) [[unlikely]] {
        if (std::isnan(result)) ThrowInvalid();
        if (std::isfinite(a) && std::isfinite(b)) ThrowOverflow();
    }
    return result;
}
}  // namespace hardware

class HardwareExtended {
public:
    constexpr HardwareExtended() = default;
    HardwareExtended(double value) : value_(value) {  // exact; a not-a-number is an invalid operation
        if (std::isnan(value)) [[unlikely]]
            hardware::ThrowInvalid();
    }
    HardwareExtended(std::int32_t value) : value_(value) {}
    HardwareExtended(std::int64_t value) : value_(static_cast<long double>(value)) {}

    friend HardwareExtended operator+(HardwareExtended a, HardwareExtended b) {
        return FromRaw(hardware::Checked(a.value_ + b.value_, a.value_, b.value_));
    }
    friend HardwareExtended operator-(HardwareExtended a, HardwareExtended b) {
        return FromRaw(hardware::Checked(a.value_ - b.value_, a.value_, b.value_));
    }
    friend HardwareExtended operator*(HardwareExtended a, HardwareExtended b) {
        return FromRaw(hardware::Checked(a.value_ * b.value_, a.value_, b.value_));
    }
    friend HardwareExtended operator/(HardwareExtended a, HardwareExtended b) {
        if (b.value_ == 0.0L) [[unlikely]] {
            if (a.value_ == 0.0L) hardware::ThrowInvalid();
            if (std::isfinite(a.value_)) hardware::ThrowDivideByZero();
        }
        return FromRaw(hardware::Checked(a.value_ / b.value_, a.value_, b.value_));
    }
    HardwareExtended operator-() const { return FromRaw(-value_); }

    friend bool operator==(HardwareExtended a, HardwareExtended b) { return a.value_ == b.value_; }
    friend bool operator<(HardwareExtended a, HardwareExtended b) { return a.value_ < b.value_; }
    friend bool operator<=(HardwareExtended a, HardwareExtended b) { return a.value_ <= b.value_; }
    friend bool operator>(HardwareExtended a, HardwareExtended b) { return a.value_ > b.value_; }
    friend bool operator>=(HardwareExtended a, HardwareExtended b) { return a.value_ >= b.value_; }

    double ToDouble() const {  // nearest double; beyond its range an overflow
        const double result = static_cast<double>(value_);
        if (std::isinf(result) && std::isfinite(value_)) [[unlikely]]
            hardware::ThrowOverflow();
        return result;
    }
    std::int32_t RoundToInt32() const;  // ties to even; not fitting is an invalid operation
    ExtendedBits Bits() const;
    bool IsFinite() const { return std::isfinite(value_); }

private:
    static HardwareExtended FromRaw(long double v) {
        HardwareExtended r;
        r.value_ = v;
        return r;
    }
    long double value_ = 0.0L;
};

}  // namespace numeric
