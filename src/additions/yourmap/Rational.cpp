#include "Rational.h"

#include <mpfr.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace additions::yourmap {

namespace {

std::string Digits(mpz_srcptr z) {
    // The size may be one digit too many in base 10, hence the cut at the terminator below. For -3
    // the buffer holds three characters and the text keeps two.
    std::string text(mpz_sizeinbase(z, 10) + 2, '\0');  // room for a sign and the terminator
    mpz_get_str(text.data(), 10, z);
    text.resize(std::strlen(text.c_str()));
    return text;
}

// Stricter than mpz_set_str, which would skip white space; an empty text fails as well.
bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

TRational::TRational() { mpq_init(value_); }

TRational::TRational(int value) {
    mpq_init(value_);
    mpq_set_si(value_, value, 1);
}

TRational::TRational(long numerator, long denominator) {
    if (denominator == 0) throw std::domain_error("a fraction with 0 below the line");
    mpq_init(value_);
    mpz_set_si(mpq_numref(value_), numerator);
    mpz_set_si(mpq_denref(value_), denominator);
    // Reduces the fraction and moves the sign up: 6 / -4 becomes -3/2. GMP's other calls on
    // fractions expect this form.
    mpq_canonicalize(value_);
}

TRational TRational::FromDouble(double value) {
    if (!std::isfinite(value)) throw std::domain_error("a double that is not a number has no rational value");
    TRational r;
    mpq_set_d(r.value_, value);  // exact: every finite double is a dyadic fraction
    return r;
}

TRational TRational::FromDigits(std::string_view numerator, std::string_view denominator) {
    const bool negative = !numerator.empty() && numerator.front() == '-';
    // With the sign taken off, "-" leaves no digits and "--3" leaves a sign, so both are rejected.
    const std::string_view magnitude = negative ? numerator.substr(1) : numerator;
    if (!AllDigits(magnitude) || !AllDigits(denominator)) throw std::invalid_argument("not a whole number's digits");
    TRational r;
    // The copy into a string supplies the terminator that a string_view need not have.
    mpz_set_str(mpq_numref(r.value_), std::string(magnitude).c_str(), 10);
    mpz_set_str(mpq_denref(r.value_), std::string(denominator).c_str(), 10);
    // Must come before mpq_canonicalize, which would divide by zero.
    if (mpz_sgn(mpq_denref(r.value_)) == 0) throw std::domain_error("a fraction with 0 below the line");
    if (negative) mpz_neg(mpq_numref(r.value_), mpq_numref(r.value_));
    mpq_canonicalize(r.value_);
    return r;
}

TRational::TRational(const TRational& other) {
    mpq_init(value_);
    mpq_set(value_, other.value_);
}

// The moved-from value is 0, as a new one is.
TRational::TRational(TRational&& other) noexcept {
    mpq_init(value_);
    mpq_swap(value_, other.value_);
}

TRational& TRational::operator=(const TRational& other) {
    mpq_set(value_, other.value_);
    return *this;
}

TRational& TRational::operator=(TRational&& other) noexcept {
    // The source keeps this object's old value, not 0 as after the move constructor, and its own
    // destructor frees it.
    mpq_swap(value_, other.value_);
    return *this;
}

TRational::~TRational() { mpq_clear(value_); }

TRational operator+(const TRational& x, const TRational& y) {
    TRational r;
    mpq_add(r.value_, x.value_, y.value_);
    return r;
}

TRational operator-(const TRational& x, const TRational& y) {
    TRational r;
    mpq_sub(r.value_, x.value_, y.value_);
    return r;
}

TRational operator*(const TRational& x, const TRational& y) {
    TRational r;
    mpq_mul(r.value_, x.value_, y.value_);
    return r;
}

TRational operator/(const TRational& x, const TRational& y) {
    // Checked here so that the caller gets an exception; GMP's own division by zero would stop the
    // program.
    if (y.IsZero()) throw std::domain_error("division by zero");
    TRational r;
    mpq_div(r.value_, x.value_, y.value_);
    return r;
}

TRational TRational::operator-() const {
    TRational r;
    mpq_neg(r.value_, value_);
    return r;
}

// mpq_equal compares numerators and denominators separately, so it needs both sides in lowest
// terms.
bool operator==(const TRational& x, const TRational& y) { return mpq_equal(x.value_, y.value_) != 0; }

std::strong_ordering operator<=>(const TRational& x, const TRational& y) { return mpq_cmp(x.value_, y.value_) <=> 0; }

int TRational::Sign() const { return mpq_sgn(value_); }
bool TRational::IsZero() const { return Sign() == 0; }
bool TRational::IsInteger() const { return mpz_cmp_ui(mpq_denref(value_), 1) == 0; }
TRational TRational::Abs() const { return Sign() < 0 ? -*this : *this; }

TRational TRational::Floor() const {
    TRational r;
    // Rounds towards minus infinity, where truncation would be wrong below 0: -5/4 gives -2, not
    // -1.
    mpz_fdiv_q(mpq_numref(r.value_), mpq_numref(value_), mpq_denref(value_));  // the denominator stays 1
    return r;
}

std::string TRational::Numerator() const { return Digits(mpq_numref(value_)); }
std::string TRational::Denominator() const { return Digits(mpq_denref(value_)); }
std::string TRational::Text() const { return IsInteger() ? Numerator() : Numerator() + "/" + Denominator(); }

double TRational::ToDouble() const {
    // mpq_get_d truncates. Rounded once at 53 bits within a double's own exponent range, and
    // subnormalized there, the result is the nearest double also where it lies among the
    // subnormals, where a plain 53-bit rounding would round a second time on the way.
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    // MPFR's significands lie in [1/2, 1), so this exponent makes the smallest positive number 1/2
    // · 2^-1073 = 2^-1074, the smallest subnormal double. Likewise 1024 keeps finite values below
    // 2^1024.
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    mpfr_t x;
    mpfr_init2(x, 53);
    // The returned sign tells which way the rounding went. It is passed on through both calls
    // below, so that mpfr_subnormalize can correct for the first rounding instead of adding a
    // second.
    int inexact = mpfr_set_q(x, value_, MPFR_RNDN);
    inexact = mpfr_check_range(x, inexact, MPFR_RNDN);
    mpfr_subnormalize(x, inexact, MPFR_RNDN);
    const double result = mpfr_get_d(x, MPFR_RNDN);
    mpfr_clear(x);
    // The range is MPFR's shared state, so it is put back for the other computations that use
    // MPFR.
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return result;
}

}  // namespace additions::yourmap
