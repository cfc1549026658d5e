#include "NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace additions::numbers {

namespace {

// The fewest significant digits that read back to the value, and the decimal exponent of
// the first: the correctly rounded p digits are the nearest p-digit decimal, so the first p
// that reads back gives the shortest.
struct TDigits {
    std::string digits;
    int exponent = 0;
};

// More digits read back at least as closely, so the fewest is found by halving: 17 always do.
TDigits ShortestDigits(double value) {
    char text[40];
    const auto write = [&](int precision) { std::snprintf(text, sizeof text, "%.*e", precision - 1, value); };
    int fewest = 1, most = 17;
    while (fewest < most) {
        const int middle = (fewest + most) / 2;
        write(middle);
        if (std::strtod(text, nullptr) == value) most = middle;
        else fewest = middle + 1;
    }
    write(most);
    TDigits d;
    const char* p = text;
    for (; *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    d.exponent = std::atoi(p + 1);
    return d;
}

std::string Scientific(const TDigits& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    char exponent[16];  // room for any int, though a double's exponent has three digits at most
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return text + exponent;
}

// A whole number is written with all its digits, as it is: as long as the shortest digits
// padded with zeros.
std::string Fixed(const TDigits& d, double value) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) return "0." + std::string(-d.exponent - 1, '0') + d.digits;
    if (d.exponent >= count - 1) {
        char whole[320];  // the largest double has 309 digits
        std::snprintf(whole, sizeof whole, "%.0f", value);
        return whole;
    }
    return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
}

}  // namespace

std::string Shortest(double value) {
#if defined(__cpp_lib_to_chars)
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? std::string(text.data(), end) : std::string("?");
#else
    return ShortestByPrintf(value);
#endif
}

// As the standard library's shortest form writes it: the fixed or the scientific form,
// whichever is shorter, the fixed one on a tie.
std::string ShortestByPrintf(double value) {
    if (std::isnan(value)) return "nan";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    const TDigits d = ShortestDigits(std::fabs(value));
    const std::string fixed = Fixed(d, std::fabs(value)), scientific = Scientific(d);
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::string TwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", std::abs(value));
    std::string digits = text;
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
    return value < 0 && digits != "0" ? "\u2212" + digits : digits;
}

}  // namespace additions::numbers
