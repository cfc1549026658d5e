// An entry as a pupil types it: what reads and to which exact value, what does not and why,
// the language's own decimal sign beside the point, and the message that names the entry.
#include <gtest/gtest.h>

#include <string>

#include "i18n/Languages.h"
#include "yourmap/Entry.h"

namespace {

using additions::yourmap::ReadEntry;
using additions::yourmap::TEntryProblem;
using additions::yourmap::TRational;

// Puts English back afterwards.
class InLanguage {
public:
    // FindLanguage's result is dereferenced unchecked, so the code must be one it finds. Give the
    // object a name: an unnamed temporary would be destroyed at the end of its own statement, and
    // the reads after it would run in English again.
    explicit InLanguage(const char* code) { additions::i18n::Use(*additions::i18n::FindLanguage(code)); }
    // Goes to English whatever was in use before, so one object nested in another would not bring
    // the outer language back. It also runs when a failed ASSERT leaves the test early.
    ~InLanguage() { additions::i18n::Use(additions::i18n::English()); }
};

// Values are compared as exact rationals, with no tolerance. The rows at the edge show that
// reduction comes before the bounds: 0.0078125 is 78125/10000000, whose denominator is over a
// million until it reduces to 1/128.
TEST(Entry, ReadsWholeNumbersDecimalsAndFractionsExactly) {
    const struct {
        const char* text;
        TRational value;
    } cases[] = {
        {"12", 12},
        {" -0.75 ", TRational(-3, 4)},
        {".5", TRational(1, 2)},
        {"2.", 2},
        {"+3/4", TRational(3, 4)},
        {"\u22121/3", TRational(-1, 3)},  // the minus sign the program itself writes
        {"6/4", TRational(3, 2)},
        {"\t7\t", 7},
        {"007", 7},
        {"-0", 0},
        {"1000", 1000},
        {"-1000", -1000},
        {"0.000001", TRational(1, 1000000)},
        {"999.999999", TRational(999999999, 1000000)},
        {"2000000/2000", 1000},                                         // the bounds hold for the value in lowest terms
        {"0.0078125", TRational(1, 128)},                               // seven places, but the denominator is 128
        {"0.500000000000", TRational(1, 2)},                            // twelve places
        {"1/2                                     ", TRational(1, 2)},  // forty characters
    };
    for (const auto& c : cases) {
        const auto read = ReadEntry(c.text);
        EXPECT_EQ(read.problem, TEntryProblem::None) << '"' << c.text << '"';
        // ASSERT and not EXPECT, because the next line dereferences the value. A failure here ends
        // the test, so later rows are not tried.
        ASSERT_TRUE(read.value) << '"' << c.text << '"';
        EXPECT_EQ(*read.value, c.value) << '"' << c.text << '"';
    }
}

// Many rows pair with one that reads: 1000 is accepted and 1001 is not, and twelve decimal places
// pass where thirteen fail, although both texts equal 1/2. Trailing blanks count towards the
// length, so 1/2 padded to forty-one characters is refused as TooLarge.
TEST(Entry, RefusesEachBadEntryForItsReason) {
    using enum TEntryProblem;
    const struct {
        const char* text;
        TEntryProblem problem;
    } cases[] = {
        {"", Empty},
        {"  \t ", Empty},
        {"abc", NotANumber},
        {"12abc", NotANumber},
        {"1e999", NotANumber},
        {"0x10", NotANumber},
        {"\u221E", NotANumber},  // ∞
        {"nan", NotANumber},
        {"inf", NotANumber},
        {"6/-4", NotANumber},  // a sign in front only
        {"--1", NotANumber},
        {"+-1", NotANumber},
        {"- 1", NotANumber},
        {"1 000", NotANumber},
        {"3 / 4", NotANumber},
        {"1.5/2", NotANumber},
        {"1/2/3", NotANumber},
        {".", NotANumber},
        {"-", NotANumber},
        {"/4", NotANumber},
        {"3/", NotANumber},
        {"1,5", NotANumber},     // no comma in English
        {"\u0661", NotANumber},  // an Arabic-Indic digit
        {"1/0", ZeroDenominator},
        {"0/0", ZeroDenominator},
        {"-5/000", ZeroDenominator},
        {"1001", TooLarge},
        {"-1000.5", TooLarge},
        {"2001/2", TooLarge},
        {"99999999999999999999999999", TooLarge},
        {"1/2                                      ", TooLarge},  // forty-one characters are not read
        {"1/1000001", DenominatorTooLarge},
        {"0.0000001", DenominatorTooLarge},
        {"0.5000000000000", DenominatorTooLarge},  // thirteen places
        {"1/3000000", DenominatorTooLarge},
    };
    for (const auto& c : cases) {
        const auto read = ReadEntry(c.text);
        EXPECT_EQ(read.problem, c.problem) << '"' << c.text << '"';
        // A refused entry must carry no value at all, so a caller may test either the value or the
        // problem.
        EXPECT_FALSE(read.value) << '"' << c.text << '"';
    }
}

// The comma is tried in English first, so that the German reads below can only pass because of the
// language.
TEST(Entry, ReadsTheLanguagesDecimalSignBesideThePoint) {
    EXPECT_EQ(ReadEntry("0,75").problem, TEntryProblem::NotANumber);
    {
        // The block ends German before Arabic begins, which keeps the two objects from
        // overlapping.
        const InLanguage german("de");
        EXPECT_EQ(*ReadEntry("0,75").value, TRational(3, 4));
        EXPECT_EQ(*ReadEntry("0.75").value, TRational(3, 4));
        // A decimal sign passed as the second argument replaces the language's own, so the comma
        // fails even in German.
        EXPECT_EQ(ReadEntry("0,75", ".").problem, TEntryProblem::NotANumber);  // as the command line reads
    }
    const InLanguage arabic("ar");
    // Only the sign is Arabic here, the digits stay 2 and 5: minus 2.5 is -5/2.
    EXPECT_EQ(*ReadEntry("\u22122\u066B5").value, TRational(-5, 2));
}

TEST(Entry, TheMessageNamesTheEntryAndWhatItTakes) {
    using enum TEntryProblem;
    using additions::yourmap::ProblemText;
    // No problem gives an empty text, not a sentence about the entry.
    EXPECT_EQ(ProblemText(None, "a"), "");
    EXPECT_EQ(ProblemText(NotANumber, "b"),
              "The entry b takes a whole number, a decimal such as \u22120.75 or a fraction such as 3/4.");
    EXPECT_EQ(ProblemText(TooLarge, "c"), "The entry c takes a number between \u22121000 and 1000.");
    EXPECT_EQ(ProblemText(ZeroDenominator, "d"),
              "The entry d has 0 below the fraction line, and a fraction cannot have 0 there.");
    // For these two only the naming of the entry is checked, so their wording can change without
    // touching the test.
    for (const TEntryProblem p : {Empty, DenominatorTooLarge})
        EXPECT_NE(ProblemText(p, "k").find("The entry k "), std::string::npos);
    // The example number inside the message must follow the language too, or it would show a form
    // the reader is not used to typing.
    const InLanguage french("fr");
    EXPECT_NE(ProblemText(NotANumber, "b").find("\u22120,75"), std::string::npos) << ProblemText(NotANumber, "b");
}

}  // namespace
