#pragma once
// Extended arithmetic on MPFR, for platforms whose long double is not the 80-bit format:
// 64-bit significand, round to nearest with ties to even, the exponent range of the 80-bit
// format and its gradual underflow. The value is held as plain data (one limb, exponent and
// kind), so it copies like a double and never allocates.
#include <cstdint>

#include "ExtendedBits.h"

namespace numeric {

class MpfrExtended {
public:
    MpfrExtended() = default;    // +0
    MpfrExtended(double value);  // exact; a not-a-number is an invalid operation
    MpfrExtended(std::int32_t value);
    MpfrExtended(std::int64_t value);

    friend MpfrExtended operator+(const MpfrExtended& a, const MpfrExtended& b);
    friend MpfrExtended operator-(const MpfrExtended& a, const MpfrExtended& b);
    friend MpfrExtended operator*(const MpfrExtended& a, const MpfrExtended& b);
    friend MpfrExtended operator/(const MpfrExtended& a, const MpfrExtended& b);
    MpfrExtended operator-() const;

    friend bool operator==(const MpfrExtended& a, const MpfrExtended& b) { return Compare(a, b) == 0; }
    friend bool operator<(const MpfrExtended& a, const MpfrExtended& b) { return Compare(a, b) < 0; }
    friend bool operator<=(const MpfrExtended& a, const MpfrExtended& b) { return Compare(a, b) <= 0; }
    friend bool operator>(const MpfrExtended& a, const MpfrExtended& b) { return Compare(a, b) > 0; }
    friend bool operator>=(const MpfrExtended& a, const MpfrExtended& b) { return Compare(a, b) >= 0; }

    double ToDouble() const;
    std::int32_t RoundToInt32() const;
    ExtendedBits Bits() const;
    bool IsFinite() const;

    // The kinds of MPFR's custom interface, with the sign carried by the kind's sign.
    int Kind() const { return kind_; }

private:
    friend class MpfrView;
    static int Compare(const MpfrExtended& a, const MpfrExtended& b);

    std::uint64_t limb_ = 0;
    long exponent_ = 0;
    int kind_ = 2;  // positive zero (MPFR_ZERO_KIND)
};

}  // namespace numeric
