#include "MpfrExtended.h"

#include <mpfr.h>

#include <cmath>

#include "FloatErrors.h"

#include <bit>

// The 64-bit significand is one 64-bit limb, or two 32-bit limbs (WebAssembly), low limb
// first: on a little-endian machine both are the same bytes as one 64-bit word.
static_assert(GMP_NUMB_BITS == 64 || (GMP_NUMB_BITS == 32 && std::endian::native == std::endian::little),
              "the significand's word holds whole limbs, low limb first");
static_assert(GMP_NUMB_BITS == 8 * sizeof(mp_limb_t));
static_assert(MPFR_ZERO_KIND == 2, "the header's default value is a positive zero of this kind");

namespace numeric {
namespace {

constexpr mpfr_prec_t kPrecision = 64;
// In MPFR's convention (significand in [1/2, 1)) the 80-bit format's largest finite value
// has exponent 16384 and its smallest subnormal, 2^-16445, is 2^(emin - 1) with emin -16444.
constexpr mpfr_exp_t kEmin = -16444;
constexpr mpfr_exp_t kEmax = 16384;

mp_limb_t* Limbs(std::uint64_t* significand) { return reinterpret_cast<mp_limb_t*>(significand); }

void UseExtendedRange() {
    if (mpfr_get_emin() != kEmin) mpfr_set_emin(kEmin);
    if (mpfr_get_emax() != kEmax) mpfr_set_emax(kEmax);
}

}  // namespace

// An mpfr_t that works directly on the storage of one MpfrExtended.
class MpfrView {
public:
    explicit MpfrView(const MpfrExtended& v) {
        mpfr_custom_init_set(x_, v.kind_, v.exponent_, kPrecision, Limbs(const_cast<std::uint64_t*>(&v.limb_)));
    }
    explicit MpfrView(MpfrExtended& result) : result_(&result) {
        mpfr_custom_init_set(x_, MPFR_ZERO_KIND, 0, kPrecision, Limbs(&result.limb_));
    }
    mpfr_ptr get() { return x_; }

    // Rounds a fresh result into the 80-bit range, as the hardware does with its
    // subnormals, and stores kind and exponent back into the value.
    void Finish(int ternary) {
        ternary = mpfr_check_range(x_, ternary, MPFR_RNDN);
        mpfr_subnormalize(x_, ternary, MPFR_RNDN);
        result_->kind_ = mpfr_custom_get_kind(x_);
        result_->exponent_ = mpfr_regular_p(x_) ? mpfr_custom_get_exp(x_) : 0;
    }

private:
    mpfr_t x_;
    MpfrExtended* result_ = nullptr;
};

namespace {

using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

MpfrExtended Apply(Operation op, const MpfrExtended& a, const MpfrExtended& b) {
    UseExtendedRange();
    MpfrExtended result;
    MpfrView av(a), bv(b), rv(result);
    rv.Finish(op(rv.get(), av.get(), bv.get(), MPFR_RNDN));
    if (mpfr_nan_p(rv.get())) throw FloatInvalidOperation();
    if (mpfr_inf_p(rv.get()) && a.IsFinite() && b.IsFinite()) throw FloatOverflow();
    return result;
}

}  // namespace

// Every double is exact in the extended format, its subnormals included, so its value is
// written straight in MPFR's custom form: the sign in the kind, the exponent of a significand
// in [1/2, 1), the significand's top bit at bit 63. That is what mpfr_set_d gives, for a
// fraction of its work: doubles are converted at every step of a frame.
MpfrExtended::MpfrExtended(double value) {
    if (std::isnan(value)) throw FloatInvalidOperation();
    const int sign = std::signbit(value) ? -1 : 1;
    if (value == 0 || std::isinf(value)) {
        kind_ = sign * (value == 0 ? MPFR_ZERO_KIND : MPFR_INF_KIND);
        return;
    }
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);  // in [1/2, 1), exact
    limb_ = static_cast<std::uint64_t>(std::ldexp(fraction, 64));     // at most 53 bits: exact
    exponent_ = exponent;
    kind_ = sign * MPFR_REGULAR_KIND;
}

MpfrExtended::MpfrExtended(std::int32_t value) : MpfrExtended(static_cast<std::int64_t>(value)) {}

MpfrExtended::MpfrExtended(std::int64_t value) {
    UseExtendedRange();
    MpfrView rv(*this);
    rv.Finish(mpfr_set_sj(rv.get(), value, MPFR_RNDN));
}

MpfrExtended operator+(const MpfrExtended& a, const MpfrExtended& b) { return Apply(mpfr_add, a, b); }
MpfrExtended operator-(const MpfrExtended& a, const MpfrExtended& b) { return Apply(mpfr_sub, a, b); }
MpfrExtended operator*(const MpfrExtended& a, const MpfrExtended& b) { return Apply(mpfr_mul, a, b); }

MpfrExtended operator/(const MpfrExtended& a, const MpfrExtended& b) {
    if (std::abs(b.kind_) == MPFR_ZERO_KIND) {
        if (std::abs(a.kind_) == MPFR_ZERO_KIND) throw FloatInvalidOperation();
        if (a.IsFinite()) throw FloatDivideByZero();
    }
    return Apply(mpfr_div, a, b);
}

MpfrExtended MpfrExtended::operator-() const {
    MpfrExtended result = *this;
    result.kind_ = -kind_;
    return result;
}

int MpfrExtended::Compare(const MpfrExtended& a, const MpfrExtended& b) {
    MpfrView av(a), bv(b);
    return mpfr_cmp(av.get(), bv.get());
}

// Where the result is a normal double, rounding the 64-bit significand to 53 bits is what
// the conversion from a 64-bit integer does (to nearest, ties to even), and scaling by the
// exponent is then exact: no call into MPFR is needed for the values a frame converts.
double MpfrExtended::ToDouble() const {
    if (std::abs(kind_) == MPFR_REGULAR_KIND && exponent_ >= -1021 && exponent_ <= 1023) {
        const double magnitude = std::ldexp(static_cast<double>(limb_), static_cast<int>(exponent_) - 64);
        return kind_ < 0 ? -magnitude : magnitude;
    }
    MpfrView v(*this);
    const double result = mpfr_get_d(v.get(), MPFR_RNDN);
    if (std::isinf(result) && IsFinite()) throw FloatOverflow();
    return result;
}

// A value below 2^31 in magnitude (exponent at most 31) is rounded from its significand's
// bits: the integer part above the binary point, the fraction below it, ties to even. Larger
// ones, where the range decides, go through MPFR.
std::int32_t MpfrExtended::RoundToInt32() const {
    if (!IsFinite()) throw FloatInvalidOperation();
    if (std::abs(kind_) == MPFR_ZERO_KIND) return 0;
    if (exponent_ <= 31) {
        constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
        // Below 1/2 (a negative exponent) the value rounds to zero.
        const std::uint64_t whole = exponent_ > 0 ? limb_ >> (64 - exponent_) : 0;
        const std::uint64_t fraction = exponent_ > 0 ? limb_ << exponent_ : exponent_ == 0 ? limb_ : 0;
        const bool up = fraction > kHalf || (fraction == kHalf && (whole & 1));
        const std::uint64_t rounded = whole + (up ? 1 : 0);
        if (rounded > 2147483647u) {
            if (kind_ < 0 && rounded == 2147483648u) return -2147483647 - 1;
            throw FloatInvalidOperation();
        }
        const auto magnitude = static_cast<std::int32_t>(rounded);
        return kind_ < 0 ? -magnitude : magnitude;
    }
    MpfrView v(*this);
    MpfrExtended rounded;
    MpfrView rv(rounded);
    mpfr_rint(rv.get(), v.get(), MPFR_RNDN);
    if (mpfr_cmp_si(rv.get(), -2147483647L - 1) < 0 || mpfr_cmp_si(rv.get(), 2147483647L) > 0)
        throw FloatInvalidOperation();
    return static_cast<std::int32_t>(mpfr_get_si(rv.get(), MPFR_RNDN));
}

ExtendedBits MpfrExtended::Bits() const {
    ExtendedBits bits;
    bits.negative = kind_ < 0;
    switch (std::abs(kind_)) {
    case MPFR_INF_KIND:
        bits.exponent = ExtendedBits::kInfinityExponent;
        bits.significand = std::uint64_t{1} << 63;
        return bits;
    case MPFR_REGULAR_KIND: {
        // exponent_ counts from a significand in [1/2, 1): the 80-bit field is one less,
        // plus the bias; below field 1 the value is subnormal and its bits shift right.
        const long field = exponent_ - 1 + ExtendedBits::kBias;
        if (field >= 1) {
            bits.exponent = static_cast<std::uint16_t>(field);
            bits.significand = limb_;
        } else {
            bits.significand = limb_ >> (1 - field);
        }
        return bits;
    }
    default: return bits;
    }
}

bool MpfrExtended::IsFinite() const {
    const int kind = std::abs(kind_);
    return kind == MPFR_ZERO_KIND || kind == MPFR_REGULAR_KIND;
}

}  // namespace numeric
