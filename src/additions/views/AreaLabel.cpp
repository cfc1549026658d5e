#include "AreaLabel.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "numbers/NumberText.h"

namespace additions::views {

namespace {

constexpr const char* kTimes = "\u00D7";
constexpr const char* kMinus = "\u2212";
// Below this a factor would read 0.00.
constexpr double kSmallest = 0.005;

std::string Factor(double d) {
    if (d == 0 || std::abs(d) >= kSmallest) return numbers::TwoDecimals(d);
    char text[32];
    std::snprintf(text, sizeof text, "%.1e", d);
    std::string out;
    for (char c : std::string_view(text)) out += c == '-' ? std::string(kMinus) : std::string(1, c);
    return out;
}

}  // namespace

std::string AreaLabel(double determinant) { return std::string("area ") + kTimes + " " + Factor(determinant); }

}  // namespace additions::views
