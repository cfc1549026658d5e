// The "Numbers" window's lines for a frame, as a reader sees them: what the determinant says,
// the widest numbers apart in their columns, and every language's columns and decimal sign.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "i18n/Languages.h"
#include "numbers/NumberText.h"
#include "numbers/NumbersLines.h"

namespace {

// The label, the determinant in the first column of numbers, then what it says.
std::string DeterminantLine(const std::string& det, const std::string& says) {
    std::string line = "det";
    line.resize(10, ' ');
    line += (det.front() == '-' ? "" : " ") + det;
    line.resize(35, ' ');
    return line + says;
}

std::string WithoutTrailingBlanks(std::string line) { return line.erase(line.find_last_not_of(' ') + 1); }

TEST(NumbersLines, TheDeterminantSaysWhenTheFlipTurnsTheTriangleOver) {
    struct Case {
        TMovie movie;
        double parameter;
        const char* det;
        const char* says;
    };
    // The flip's x stretch before and at frame 21, and the scaling's factor at frame 20,
    // whose square (correctly rounded) keeps the orientation.
    for (const Case& c :
         {Case{TMovie::Flip, 0.05000000000000001, "0.05000000000000001", "orientation kept"},
          Case{TMovie::Flip, -2.2737367544323206e-13, "-2.2737367544323206e-13", "orientation reversed"},
          Case{TMovie::Scaling, -2.4e-12, "5.759999999999999e-24", "orientation kept"}}) {
        TMovieFrame frame{c.movie, 20, c.parameter, {}, {}};
        const double y = c.movie == TMovie::Flip ? 1.0 : c.parameter;
        frame.matrix.m = {c.parameter, 0, 0, 0, y, 0, 0, 0, 1};
        EXPECT_EQ(WithoutTrailingBlanks(additions::numbers::FrameLines(frame, {})[5]), DeterminantLine(c.det, c.says));
    }
}

// The widest numbers there are, a sign and seventeen digits with an exponent, still stand
// apart in their columns: the rotation's half turn puts 1.3063205732269528e-11 beside -1.
TEST(NumbersLines, TheWidestNumbersStandApartInTheirColumns) {
    const double kWidest = -1.2345678901234567e-308;
    TMovieFrame frame{TMovie::Rotation, 25, 3.1415926536028564, {}, {}};
    frame.matrix.m = {-1, 1.3063205732269528e-11, 0, -1.3063205732269528e-11, -1, 0, kWidest, kWidest, 1};
    frame.shown = {THomPoint{kWidest, 1.3063205732269528e-11, 1}, THomPoint{-1, kWidest, 1}, THomPoint{}};
    const std::vector<std::string> lines = additions::numbers::FrameLines(frame, {});
    const auto numbersIn = [](const std::string& line) {
        std::vector<std::string> words;
        for (std::size_t at = 10; (at = line.find_first_not_of(' ', at)) != std::string::npos;) {
            const std::size_t end = line.find(' ', at);
            words.push_back(line.substr(at, end - at));
            at = end;
        }
        return words;
    };
    const std::vector<std::vector<std::string>> expected{
        {additions::numbers::Shortest(-1), additions::numbers::Shortest(1.3063205732269528e-11), "0"},
        {additions::numbers::Shortest(-1.3063205732269528e-11), additions::numbers::Shortest(-1), "0"},
        {additions::numbers::Shortest(kWidest), additions::numbers::Shortest(kWidest), "1"},
    };
    for (int row = 0; row < 3; ++row) EXPECT_EQ(numbersIn(lines[3 + row]), expected[row]) << lines[3 + row];
    EXPECT_EQ(WithoutTrailingBlanks(lines[6]), DeterminantLine("1", "orientation kept"));
    const std::vector<std::string> cornerA{additions::numbers::Shortest(kWidest),
                                           additions::numbers::Shortest(1.3063205732269528e-11), "0", "0"};
    EXPECT_EQ(numbersIn(lines[8]), cornerA) << lines[8];
    EXPECT_LE(static_cast<int>(lines[8].size()), additions::numbers::WidestLine());
    EXPECT_EQ(static_cast<int>(lines.size()), additions::numbers::kMostLines);
}

// In every language the labels take the column their longest needs, the numbers' columns
// still line up, and the numbers have the language's decimal sign.
TEST(NumbersLines, InEveryLanguageTheColumnsLineUpAndTheNumbersHaveItsDecimalSign) {
    // Where each blank-separated word of a line begins, in characters, not bytes, and where
    // its last word ends. The numbers here have no sign, which would stand before a column.
    const auto wordStarts = [](const std::string& line) {
        std::vector<int> starts;
        int at = 0, end = 0;
        bool blank = true;
        for (const char c : line) {
            if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
            if (c != ' ' && blank) starts.push_back(at);
            blank = c == ' ';
            ++at;
            if (!blank) end = at;
        }
        return std::pair(starts, end);
    };
    TMovieFrame frame{TMovie::Flip, 19, 0.1, {}, {}};
    frame.matrix.m = {0.1, 0, 0, 0, 1, 0, 0, 0, 1};
    frame.shown = {THomPoint{0.6, 2, 1}, THomPoint{0.2, 1, 1}, THomPoint{0.30000000000000004, 4, 1}};
    for (const additions::i18n::TLanguage& language : additions::i18n::Languages()) {
        SCOPED_TRACE(language.code);
        additions::i18n::Use(language);
        const std::vector<std::string> lines =
            additions::numbers::FrameLines(frame, {TPixelPoint{1, 2}, TPixelPoint{3, 4}, TPixelPoint{5, 6}});
        for (const std::string& line : lines)
            EXPECT_LE(wordStarts(line).second, additions::numbers::WidestLine()) << line;
        // The matrix's rows end in three numbers, the corners' lines in two and a pixel.
        const std::vector<int> second = wordStarts(lines[3]).first, third = wordStarts(lines[4]).first;
        ASSERT_EQ(second.size(), 3u) << lines[3];
        EXPECT_EQ(third, second) << lines[4];
        const std::vector<int> first = wordStarts(lines[2]).first;
        EXPECT_TRUE(std::equal(second.begin(), second.end(), first.end() - 3)) << lines[2];
        for (int corner = 7; corner < 10; ++corner) {
            const std::vector<int> words = wordStarts(lines[corner]).first;
            ASSERT_EQ(words.size(), 5u) << lines[corner];
            EXPECT_EQ(words[1], second[0]) << lines[corner];
            EXPECT_EQ(words[2], second[1]) << lines[corner];
        }
        const std::string tenth = std::string("0") + language.decimalSign + "1";
        EXPECT_NE(lines[2].find(" " + tenth + " "), std::string::npos) << lines[2];
        EXPECT_NE(lines[7].find(std::string("0") + language.decimalSign + "6"), std::string::npos) << lines[7];
    }
    additions::i18n::Use(additions::i18n::English());
}

// A map's frame names the map in the window's room, in every language: the name on lines of
// their own, at most two, within the window's width, and the frame as a whole within its lines.
TEST(NumbersLines, AMapsFrameNamesTheMapWithinTheWindowsRoom) {
    const std::string kLongWord(200, 'x');
    const struct {
        std::string name;
        bool whole;  // whether it fits in two lines, so that the lines read back as the name
    } kNames[] = {{"A shear along y = 0 (the x-axis) by 2", true},
                  {"A projection onto the line y = 0 (the x-axis) along the line x = 0 (the y-axis)", true},
                  {"\u0625\u0633\u0642\u0627\u0637 \u0639\u0644\u0649 y = 0 \u062B\u0645 x = 0", true},
                  {kLongWord, false},
                  {std::string(30, 'w').append(" ").append(kLongWord), false}};
    TMovieFrame frame{TMovie::Map, 30, 0.5, {}, {}};
    frame.matrix.m = {1, 0, 0, 1, 1, 0, 0, 0, 1};
    for (const additions::i18n::TLanguage& language : additions::i18n::Languages()) {
        SCOPED_TRACE(language.code);
        additions::i18n::Use(language);
        for (const auto& [name, whole] : kNames) {
            frame.mapName = std::make_shared<const std::string>(name);
            const std::vector<std::string> lines = additions::numbers::FrameLines(frame, {});
            EXPECT_LE(static_cast<int>(lines.size()), additions::numbers::kMostLines) << name;
            for (const std::string& line : lines) {
                int width = 0;
                for (const char c : WithoutTrailingBlanks(line))
                    width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                EXPECT_LE(width, additions::numbers::WidestLine()) << line;
            }
            const std::size_t named = lines.size() - 9;  // the title, the name, then the nine lines of numbers
            ASSERT_GE(named, 1u);
            ASSERT_LE(named, 2u);
            std::string read = lines[1];
            if (named == 2) read += " " + lines[2];
            if (whole) EXPECT_EQ(read, name);
            else EXPECT_NE(read.find("\u2026"), std::string::npos) << read;
        }
    }
    additions::i18n::Use(additions::i18n::English());
}

}  // namespace
