#include "HardwareExtended.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "FloatErrors.h"

static_assert(LDBL_MANT_DIG == 64, "the hardware backend needs long double with a 64-bit significand");

namespace numeric {
namespace {

// A result is checked as the x87 unit with unmasked exceptions would check it: a
// not-a-number is an invalid operation, an infinity made from finite operands an overflow.
long double Checked(long double result, long double a, long double b) {
    if (std::isnan(result)) throw FloatInvalidOperation();
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) throw FloatOverflow();
    return result;
}

}  // namespace

HardwareExtended::HardwareExtended(double value) : value_(value) {
    if (std::isnan(value)) throw FloatInvalidOperation();
}

HardwareExtended operator+(HardwareExtended a, HardwareExtended b) {
    return HardwareExtended::FromRaw(Checked(a.value_ + b.value_, a.value_, b.value_));
}

HardwareExtended operator-(HardwareExtended a, HardwareExtended b) {
    return HardwareExtended::FromRaw(Checked(a.value_ - b.value_, a.value_, b.value_));
}

HardwareExtended operator*(HardwareExtended a, HardwareExtended b) {
    return HardwareExtended::FromRaw(Checked(a.value_ * b.value_, a.value_, b.value_));
}

HardwareExtended operator/(HardwareExtended a, HardwareExtended b) {
    if (b.value_ == 0.0L) {
        if (a.value_ == 0.0L) throw FloatInvalidOperation();
        if (std::isfinite(a.value_)) throw FloatDivideByZero();
    }
    return HardwareExtended::FromRaw(Checked(a.value_ / b.value_, a.value_, b.value_));
}

double HardwareExtended::ToDouble() const {
    // volatile keeps the compiler from carrying the value on in the wider register.
    volatile double result = static_cast<double>(value_);
    if (std::isinf(result) && std::isfinite(value_)) throw FloatOverflow();
    return result;
}

std::int32_t HardwareExtended::RoundToInt32() const {
    const long double rounded = std::nearbyint(value_);
    if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L)) throw FloatInvalidOperation();
    return static_cast<std::int32_t>(rounded);
}

ExtendedBits HardwareExtended::Bits() const {
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &value_, sizeof value_);
    ExtendedBits bits;
    std::memcpy(&bits.significand, raw, 8);
    const unsigned signAndExponent = raw[8] | (raw[9] << 8);
    bits.negative = (signAndExponent & 0x8000u) != 0;
    bits.exponent = static_cast<std::uint16_t>(signAndExponent & 0x7FFFu);
    return bits;
}

bool HardwareExtended::IsFinite() const { return std::isfinite(value_); }

}  // namespace numeric
