#include "AreaLabel.h"

#include <cmath>
#include <cstdio>

namespace views {

namespace {

constexpr const char* kTimes = "\u00D7";
constexpr const char* kMinus = "\u2212";
// Below this a factor would read 0.00.
constexpr double kSmallest = 0.005;

std::string WithRealMinus(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '-' ? std::string(kMinus) : std::string(1, c);
    return out;
}

std::string Factor(double d) {
    char text[32];
    if (d != 0 && std::abs(d) < kSmallest) {
        std::snprintf(text, sizeof text, "%.1e", d);
        return WithRealMinus(text);
    }
    std::snprintf(text, sizeof text, "%.2f", d);
    std::string digits = text;
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
    if (digits == "-0") digits = "0";
    return WithRealMinus(digits);
}

}  // namespace

std::string AreaLabel(double determinant) { return std::string("area ") + kTimes + " " + Factor(determinant); }

}  // namespace views
