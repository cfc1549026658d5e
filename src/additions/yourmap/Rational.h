#pragma once
// An exact rational number, always in lowest terms, for the entries of the map a pupil types
// and everything the program works out from them: the determinant, the inverse, the name.
// A thin owner of GMP's mpq_t through GMP's C interface, which the browser's GMP has alone.
#include <gmp.h>

#include <compare>
#include <string>
#include <string_view>

namespace additions::yourmap {

class TRational {
public:
    TRational();
    // Implicit, so that a whole number reads in a formula as it does on paper: 2 * r + 1.
    TRational(int value);
    // numerator / denominator; std::domain_error where the denominator is 0.
    TRational(long numerator, long denominator);
    // The double's exact value; std::domain_error for an infinity or a NaN.
    static TRational FromDouble(double value);
    // From decimal digits: the numerator may begin with '-'; std::invalid_argument for any
    // other character or no digit, std::domain_error for a denominator of 0.
    static TRational FromDigits(std::string_view numerator, std::string_view denominator = "1");

    TRational(const TRational& other);
    TRational(TRational&& other) noexcept;
    TRational& operator=(const TRational& other);
    TRational& operator=(TRational&& other) noexcept;
    ~TRational();

    friend TRational operator+(const TRational& x, const TRational& y);
    friend TRational operator-(const TRational& x, const TRational& y);
    friend TRational operator*(const TRational& x, const TRational& y);
    // std::domain_error where y is 0.
    friend TRational operator/(const TRational& x, const TRational& y);
    TRational operator-() const;
    friend bool operator==(const TRational& x, const TRational& y);
    friend std::strong_ordering operator<=>(const TRational& x, const TRational& y);

    int Sign() const;  // -1, 0 or 1
    bool IsZero() const;
    bool IsInteger() const;
    TRational Abs() const;
    TRational Floor() const;  // the largest whole number not above it
    // In lowest terms with the sign on the numerator: "-3" and "4" for -3/4.
    std::string Numerator() const;
    std::string Denominator() const;
    // "3/4", "-2", "0": what FromDigits and the entry reader read back.
    std::string Text() const;
    // The nearest double, halves to even; beyond the largest double, an infinity.
    double ToDouble() const;

    // For the GMP and MPFR calls that read it.
    mpq_srcptr Get() const { return value_; }

private:
    mpq_t value_;
};

}  // namespace additions::yourmap
