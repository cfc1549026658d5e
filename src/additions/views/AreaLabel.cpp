#include "AreaLabel.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "i18n/Catalogue.h"
#include "i18n/Languages.h"
#include "numbers/NumberText.h"

namespace additions::views {

namespace {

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

// The words around the factor in the language in use, in the order they are seen: in a
// language that reads from right to left the factor, which reads from left to right, stands
// to the left of the words before it. The words are the catalogue's, as the description
// says them; the carried glyphs hold them shaped.
std::string AreaLabel(double determinant) {
    const std::string_view text = i18n::Tr("Description", "area \u00D7 %1");
    const std::string factor = i18n::WithDecimalSign(Factor(determinant));
    const std::size_t at = text.find("%1");
    if (at == std::string_view::npos) return std::string(text) + " " + factor;
    const std::string before(text.substr(0, at)), after(text.substr(at + 2));
    return i18n::InUse().rightToLeft ? after + factor + before : before + factor + after;
}

// |d| × 100 is within 10^-8 of its exact value up to 10^6, so a fraction that far from a half
// rounds as the exact one does, and the words write that number of hundredths.
std::optional<std::int64_t> AreaLabelKey(double determinant) {
    const double size = std::abs(determinant);
    if (!(size >= 0.01 && size <= 1e6)) return std::nullopt;
    const double hundredths = size * 100;
    const auto whole = static_cast<std::int64_t>(hundredths);
    const double fraction = hundredths - static_cast<double>(whole);
    if (fraction > 0.49 && fraction < 0.51) return std::nullopt;
    const std::int64_t rounded = whole + (fraction > 0.5);
    return determinant < 0 ? -rounded - 1 : rounded;
}

}  // namespace additions::views
