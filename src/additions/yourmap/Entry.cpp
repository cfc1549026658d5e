#include "Entry.h"

#include "i18n/Catalogue.h"
#include "i18n/Languages.h"

namespace additions::yourmap {

namespace {

using i18n::Filled;
using i18n::Tr;

constexpr std::string_view kMinusSign = "\u2212";

// Characters, not bytes: the minus sign U+2212 is one.
std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool Take(std::string_view& text, std::string_view start) {
    if (start.empty() || !text.starts_with(start)) return false;
    text.remove_prefix(start.size());
    return true;
}

std::string_view TakeDigits(std::string_view& text) {
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    const std::string_view digits = text.substr(0, n);
    text.remove_prefix(n);
    return digits;
}

TEntryRead Refused(TEntryProblem problem) { return {std::nullopt, problem}; }

}  // namespace

TEntryRead ReadEntry(std::string_view text) { return ReadEntry(text, i18n::InUse().decimalSign); }

TEntryRead ReadEntry(std::string_view text, std::string_view decimalSign) {
    if (Characters(text) > kLongestEntry) return Refused(TEntryProblem::TooLarge);
    std::string_view rest = Trimmed(text);
    if (rest.empty()) return Refused(TEntryProblem::Empty);
    const bool negative = Take(rest, "-") || Take(rest, kMinusSign);
    if (!negative) Take(rest, "+");

    const std::string_view whole = TakeDigits(rest);
    std::string numerator(whole), denominator = "1";
    if (Take(rest, "/")) {
        denominator = TakeDigits(rest);
        if (whole.empty() || denominator.empty() || !rest.empty()) return Refused(TEntryProblem::NotANumber);
        if (denominator.find_first_not_of('0') == std::string::npos) return Refused(TEntryProblem::ZeroDenominator);
    } else if (Take(rest, ".") || Take(rest, decimalSign)) {
        const std::string_view decimals = TakeDigits(rest);
        if ((whole.empty() && decimals.empty()) || !rest.empty()) return Refused(TEntryProblem::NotANumber);
        if (decimals.size() > kMostDecimals) return Refused(TEntryProblem::DenominatorTooLarge);
        numerator += decimals;
        denominator += std::string(decimals.size(), '0');
    } else if (whole.empty() || !rest.empty()) {
        return Refused(TEntryProblem::NotANumber);
    }
    if (numerator.empty()) numerator = "0";  // ".5" has no whole part
    TRational value = TRational::FromDigits(negative ? "-" + numerator : numerator, denominator);
    if (const TEntryProblem problem = BoundsProblem(value); problem != TEntryProblem::None) return Refused(problem);
    return {std::move(value), TEntryProblem::None};
}

TEntryProblem BoundsProblem(const TRational& value) {
    if (value.Abs() > kLargestEntry) return TEntryProblem::TooLarge;
    if (mpz_cmp_ui(mpq_denref(value.Get()), kLargestDenominator) > 0) return TEntryProblem::DenominatorTooLarge;
    return TEntryProblem::None;
}

std::string ProblemText(TEntryProblem problem, std::string_view entryName) {
    // The texts write the bounds out, as each language writes such numbers.
    static_assert(kLargestEntry == 1000 && kLargestDenominator == 1000000, "the texts below name the bounds");
    const std::string name(entryName);
    const std::string decimal = i18n::WithDecimalSign(std::string(kMinusSign) + "0.75");
    switch (problem) {
    case TEntryProblem::None: return {};
    case TEntryProblem::Empty:
        //: %1 is the entry's name (a, b, c or d, as the map (x, y) -> (a x + b y, c x + d y) names
        //: them, or a ready-made map's k, s or θ); %2 is the decimal -0.75 with the language's
        //: decimal sign. Any of these three forms may be typed.
        return Filled(
            Tr("YourMap",
               "The entry %1 is empty: it takes a whole number, a decimal such as %2 or a fraction such as 3/4."),
            {name, decimal});
    case TEntryProblem::NotANumber:
        //: As above, for an entry that is none of the three forms.
        return Filled(
            Tr("YourMap", "The entry %1 takes a whole number, a decimal such as %2 or a fraction such as 3/4."),
            {name, decimal});
    case TEntryProblem::ZeroDenominator:
        //: %1 is the entry's name; the pupil typed a fraction such as 1/0.
        return Filled(Tr("YourMap", "The entry %1 has 0 below the fraction line, and a fraction cannot have 0 there."),
                      {name});
    case TEntryProblem::TooLarge:
        //: %1 is the entry's name; larger numbers would carry the triangle out of the picture.
        return Filled(Tr("YourMap",
                         "The entry %1 takes a number between \u2212"
                         "1000 and 1000."),
                      {name});
    case TEntryProblem::DenominatorTooLarge:
        //: %1 is the entry's name; the pupil typed a number too fine, such as 0.1234567 or 1/3000000.
        return Filled(
            Tr("YourMap",
               "The entry %1 takes a decimal with at most 6 decimal places or a fraction whose denominator is "
               "at most 1000000."),
            {name});
    }
    return {};
}

}  // namespace additions::yourmap
