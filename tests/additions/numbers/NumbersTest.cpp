// The numbers behind the movies: the --numbers table against the frames of an offscreen
// run and against values worked out by hand, and the "Numbers" window.
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>
#include <charconv>
#include <mpfr.h>
#include <cmath>
#include <numbers>

#include "apps/desktop/DesktopAdditions.h"
#include "i18n/Languages.h"
#include "numbers/NumberText.h"
#include "numbers/NumbersLines.h"
#include "numbers/NumbersTable.h"
#include "numbers/qt/NumbersWindow.h"
#include "numbers/qt/TextFields.h"
#include "program/ProgramFixture.h"
#include "support/RunProgram.h"

namespace {

using Row = std::vector<std::string>;

// The table as the program writes it: the header and one row per line, CRLF-ended.
std::vector<Row> ReadTable(const QString& path, std::string* header) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const std::string text = file.readAll().toStdString();
    std::vector<Row> rows;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) break;
        Row row;
        const std::string line = text.substr(at, end - at);
        for (std::size_t from = 0;;) {
            const std::size_t comma = line.find(',', from);
            row.push_back(line.substr(from, comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        rows.push_back(row);
        at = end + 2;
    }
    if (!rows.empty()) {
        *header = text.substr(0, text.find("\r\n"));
        rows.erase(rows.begin());
    }
    return rows;
}

double Real(const std::string& text) {
    double value = std::nan("");
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

enum Column { kMovie, kFrame, kParameter, kM11, kAx = kM11 + 9, kApx = kAx + 6, kDet = kApx + 6 };

// m11 m22 - m12 m21 without any rounding until the last: at 2200 bits both products of
// doubles and their difference are exact, whatever their exponents; then once to a double.
double ExactDeterminant(double m11, double m12, double m21, double m22) {
    mpfr_t a, b, det;
    mpfr_inits2(2200, a, b, det, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(a, m11, MPFR_RNDN);
    mpfr_mul_d(a, a, m22, MPFR_RNDN);
    mpfr_set_d(b, m12, MPFR_RNDN);
    mpfr_mul_d(b, b, m21, MPFR_RNDN);
    mpfr_sub(det, a, b, MPFR_RNDN);
    const double result = mpfr_get_d(det, MPFR_RNDN);
    mpfr_clears(a, b, det, static_cast<mpfr_ptr>(nullptr));
    return result;
}

}  // namespace

class NumbersTest : public ProgramTest {
protected:
    QTemporaryDir dir;
    std::vector<Row> WrittenTable(std::string* header) {
        const QString path = dir.filePath("numbers.csv");
        const testprogram::TRun run = testprogram::RunGeomovies({"--numbers", path});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        return ReadTable(path, header);
    }
};

TEST_F(NumbersTest, TheTableHoldsEveryFrameOfARunExactly) {
    std::string header;
    const std::vector<Row> table = WrittenTable(&header);
    EXPECT_EQ(header,
              "movie,frame,parameter,m11,m12,m13,m21,m22,m23,m31,m32,m33,ax,ay,bx,by,cx,cy,"
              "apx,apy,bpx,bpy,cpx,cpy,det");

    std::vector<std::pair<TMovieFrame, std::array<TPixelPoint, 3>>> frames;
    Control_Panel->OnFrame = [&](const TMovieFrame& f) {
        frames.push_back({f, additions::numbers::PixelsOf(f, *Draw2D)});
    };
    ClickTriangle();
    FastTicks ticks;
    ClickMovies();
    Control_Panel->OnFrame = nullptr;

    ASSERT_EQ(frames.size(), 181u);
    ASSERT_EQ(table.size(), frames.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        const Row& row = table[i];
        const auto& [f, pixels] = frames[i];
        ASSERT_EQ(row.size(), 25u);
        EXPECT_EQ(row[kMovie], additions::numbers::MovieKey(f.movie));
        EXPECT_EQ(row[kFrame], std::to_string(f.frame));
        EXPECT_EQ(Real(row[kParameter]), f.parameter);
        for (int m = 0; m < 9; ++m) EXPECT_EQ(Real(row[kM11 + m]), f.matrix.m[m]) << "m" << m;
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(Real(row[kAx + 2 * c]), f.shown[c].X);
            EXPECT_EQ(Real(row[kAx + 2 * c + 1]), f.shown[c].Y);
            EXPECT_EQ(row[kApx + 2 * c], std::to_string(pixels[c].X));
            EXPECT_EQ(row[kApx + 2 * c + 1], std::to_string(pixels[c].Y));
        }
        // From the table's own entries, as a reader of it would check it.
        const double det =
            ExactDeterminant(Real(row[kM11]), Real(row[kM11 + 1]), Real(row[kM11 + 3]), Real(row[kM11 + 4]));
        EXPECT_EQ(Real(row[kDet]), det);
        EXPECT_EQ(row[kDet], additions::numbers::Shortest(det)) << "the shortest decimal that reads back";
    }
    EXPECT_EQ(table[99][kFrame], "100");
    EXPECT_EQ(table[100][kMovie], "flip");
    EXPECT_EQ(table[141][kMovie], "scaling");
}

TEST_F(NumbersTest, RowsAgreeWithValuesWorkedOutByHand) {
    std::string header;
    const std::vector<Row> table = WrittenTable(&header);
    ASSERT_EQ(table.size(), 181u);
    const auto matrix = [](const Row& row) {
        std::array<double, 9> m{};
        for (int i = 0; i < 9; ++i) m[i] = Real(row[kM11 + i]);
        return m;
    };

    // The first rotation frame: turned by the step, 4 pi / 100 as the 6-byte real holds it,
    // d = 5.05e-14 short of 7.2 degrees. cos 7.2 = 0.99211470131447783 and sin 7.2 =
    // 0.12533323356430425; d is small enough for cos(7.2 - d) = cos 7.2 + d sin 7.2 and
    // sin(7.2 - d) = sin 7.2 - d cos 7.2.
    const Row& first = table[0];
    constexpr double angle = 0.125663706143541276105679571628570556640625;
    EXPECT_EQ(Real(first[kParameter]), angle);
    const double d = 4 * std::numbers::pi / 100 - angle;
    EXPECT_NEAR(d, 5.05e-14, 0.01e-14);
    const std::array<double, 9> r = matrix(first);
    EXPECT_NEAR(r[0], 0.99211470131447783 + d * 0.12533323356430425, 3e-16);
    EXPECT_NEAR(r[1], 0.12533323356430425 - d * 0.99211470131447783, 3e-16);
    EXPECT_EQ(r[3], -r[1]);
    EXPECT_EQ(r[4], r[0]);
    EXPECT_EQ((std::array{r[2], r[5], r[6], r[7], r[8]}), (std::array{0.0, 0.0, 0.0, 0.0, 1.0}));

    // Flip frame 21: the stretch passes 0 at -2^-42, and the triangle lies on the y axis.
    const Row& flat = table[100 + 20];
    EXPECT_EQ(flat[kMovie], "flip");
    EXPECT_EQ(flat[kFrame], "21");
    EXPECT_EQ(Real(flat[kParameter]), -0x1p-42);
    EXPECT_EQ(matrix(flat), (std::array{-0x1p-42, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0}));
    EXPECT_EQ(Real(flat[kAx]), -6 * 0x1p-42);
    EXPECT_EQ(Real(flat[kAx + 1]), 2.0);

    // The last scaling frame: the factor just below -1 turns the mirrored triangle half round.
    const Row& last = table.back();
    constexpr double f = -1.00000000000363797880709171295166015625;
    EXPECT_EQ(last[kMovie], "scaling");
    EXPECT_EQ(last[kFrame], "40");
    EXPECT_EQ(Real(last[kParameter]), f);
    EXPECT_EQ(matrix(last), (std::array{f, 0.0, 0.0, 0.0, f, 0.0, 0.0, 0.0, 1.0}));
    EXPECT_EQ(Real(last[kAx]), -6 * f);  // the mirrored corner (-6, 2)
    EXPECT_EQ(Real(last[kAx + 1]), 2 * f);
}

class NumbersWindowTest : public ProgramTest {
protected:
    additions::numbers::TNumbersWindow* numbers = nullptr;
    void SetUp() override {
        ProgramTest::SetUp();
        numbers = &(new TDesktopAdditions(*Draw2D, *Control_Panel))->Numbers();
    }
    static void PressM(QWidget* window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_M);
    }
    QString FirstLine() const { return numbers->Lines().value(0); }
};

TEST_F(NumbersWindowTest, HiddenAtStartMShowsAndHidesItAndItStandsClearOfTheOthers) {
    EXPECT_FALSE(numbers->isVisible());
    EXPECT_EQ(numbers->windowTitle(), "Numbers");
    PressM(Draw2D);
    EXPECT_TRUE(numbers->isVisible());
    EXPECT_TRUE(numbers->ShowAction().isChecked());
    EXPECT_FALSE(numbers->frameGeometry().intersects(Draw2D->frameGeometry()));
    EXPECT_FALSE(numbers->frameGeometry().intersects(Control_Panel->frameGeometry()));
    PressM(Draw2D);
    EXPECT_FALSE(numbers->isVisible());
    PressM(Control_Panel);
    EXPECT_TRUE(numbers->isVisible());
    numbers->close();
    EXPECT_FALSE(numbers->isVisible()) << "closing only hides it";
    EXPECT_FALSE(forms::Application.Terminated());
}

TEST_F(NumbersWindowTest, ItShowsTheBaseTriangleOrNothingWhenNoMoviePlays) {
    EXPECT_TRUE(FirstLine().startsWith("Nothing is drawn yet")) << FirstLine().toStdString();
    ClickTriangle();
    const QStringList lines = numbers->Lines();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[2].startsWith("A          6   ")) << lines[2].toStdString();
    const QString pixel = QString("%1 %2").arg(Draw2D->ScreenX(6), 6).arg(Draw2D->ScreenY(2), 4);
    EXPECT_TRUE(lines[2].endsWith(pixel)) << lines[2].toStdString();
}

TEST_F(NumbersWindowTest, DuringARunItShowsTheFrameOfTheRunThatDraws) {
    numbers->show();
    ClickTriangle();
    FastTicks ticks;
    std::vector<std::string> seen;
    ticks.OnTick = [&](int n) {
        if (n == 12 || n == 130 || n == 170) seen.push_back(FirstLine().simplified().toStdString());
        if (n == 130)
            Soon([&] {
                // A nested run's first frame.
                QTimer::singleShot(0, [&] { seen.push_back(FirstLine().simplified().toStdString()); });
                ClickMovies();
            });
    };
    ClickMovies();
    // The 12th wait follows rotation frame 12; the 130th follows flip frame 29 (100 frames and
    // a pause before); the nested run starts with its rotation, and its waits take the ticks.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "Rotation frame 12 of 100");
    EXPECT_EQ(seen[1], "Flip frame 29 of 41");
    EXPECT_EQ(seen[2], "Rotation frame 1 of 100");
    EXPECT_TRUE(numbers->Lines().value(0).startsWith("The base triangle")) << "after the run";
}

// In Arabic the window's words are drawn joined, as Qt writes them anywhere else, and its
// numbers stay left to right inside the right-to-left lines.
class NumbersInArabicTest : public ProgramTest {
protected:
    additions::numbers::TNumbersWindow* numbers = nullptr;
    void SetUp() override {
        additions::i18n::Use(*additions::i18n::FindLanguage("ar"));
        ProgramTest::SetUp();
        numbers = &(new TDesktopAdditions(*Draw2D, *Control_Panel))->Numbers();
        ClickTriangle();
        numbers->show();
    }
    void TearDown() override {
        ProgramTest::TearDown();
        additions::i18n::Use(additions::i18n::English());
    }
    QWidget& View() const { return *numbers->widget(); }
    QFont Font() const { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }
    // The view's picture of a line, from its left margin to its right one.
    QImage LineAsShown(int line) const {
        const int spacing = QFontMetrics(Font()).lineSpacing();
        const QRect r(kMargin, kMargin + line * spacing, View().width() - 2 * kMargin, spacing);
        return View().grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Qt's own rendering of a text that reads from right to left in the same font on the
    // same background, its end at the right edge.
    QImage AsQtDrawsIt(const QString& text, QSize size) const {
        QImage image(size, QImage::Format_RGB32);
        image.fill(View().palette().color(QPalette::Base));
        QPainter painter(&image);
        painter.setFont(Font());
        painter.setPen(View().palette().color(QPalette::Text));
        painter.setLayoutDirection(Qt::RightToLeft);
        painter.drawText(QRectF(QPointF(0, 0), QSizeF(size)), Qt::AlignTop | Qt::AlignRight | Qt::AlignAbsolute, text);
        return image;
    }
    static constexpr int kMargin = 8;
};

TEST_F(NumbersInArabicTest, ItsWordsAreDrawnJoinedAsQtDrawsTheSameText) {
    const QString heading = numbers->Lines().value(0);
    ASSERT_TRUE(heading.contains(QChar(0x0627))) << "an Arabic heading: " << heading.toStdString();
    const QImage shown = LineAsShown(0);
    EXPECT_EQ(shown, AsQtDrawsIt(heading, shown.size()));
    // Each letter alone, side by side from the right: what a line drawn a character at a time
    // shows, its words unjoined.
    QImage alone(shown.size(), QImage::Format_RGB32);
    alone.fill(View().palette().color(QPalette::Base));
    QPainter painter(&alone);
    painter.setFont(Font());
    painter.setPen(View().palette().color(QPalette::Text));
    const QFontMetrics metrics(Font());
    const int cell = metrics.horizontalAdvance(QLatin1Char('0'));
    for (int i = 0; i < heading.size(); ++i)
        painter.drawText(alone.width() - (i + 1) * cell, metrics.ascent(), QString(heading[i]));
    painter.end();
    EXPECT_NE(shown, alone);
}

// What the shaped lines are laid out from: every run of numbers between blanks in a
// left-to-right isolate, so that a matrix's row and a corner's place read from left to right
// and a minus stands before its number; words and the blanks around a run stay outside it.
TEST(NumbersLayout, RunsOfNumbersStandInLeftToRightIsolates) {
    const QString lri(QChar(0x2066)), pdi(QChar(0x2069));
    struct Case {
        QString line, laidOut;
    };
    for (const Case& c : {
             Case{"A     6    -2    433  193", "A     " + lri + "6    -2    433  193" + pdi},
             Case{"det  \u22120.5   orientation", "det  " + lri + "\u22120.5" + pdi + "   orientation"},
             Case{"frame  12 of 100  ", "frame  " + lri + "12" + pdi + " of " + lri + "100" + pdi + "  "},
             Case{"  1e-05   2,5   nan", "  " + lri + "1e-05   2,5   nan" + pdi},
             Case{"corner  x  y  column  row", "corner  x  y  column  row"},
             Case{"x2 -", "x2 -"},
         }) {
        EXPECT_EQ(additions::numbers::TTextFields::WithNumbersIsolated(c.line), c.laidOut) << c.line.toStdString();
    }
}

// What a new set of lines draws again: only the characters of a field from the first that
// changed, nothing of a line that stays, and the whole of a line that is shaped.
TEST(NumbersLayout, OnlyWhatChangedIsDrawnAgain) {
    const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFontMetrics metrics(font);
    const int cell = metrics.horizontalAdvance(QLatin1Char('0')), spacing = metrics.lineSpacing();
    constexpr int kMargin = 4, kColumns = 30;
    const auto cells = [&](int line, int column, int count) {
        return QRect(kMargin + column * cell, kMargin + line * spacing, count * cell, spacing);
    };
    struct Case {
        const char* what;
        QStringList before, after;
        std::vector<QRect> drawn;
    };
    for (const Case& c : {
             Case{"a value's last digits", {"x   1.25   7", "same"}, {"x   1.5    7", "same"}, {cells(0, 6, 2)}},
             Case{"a field that moved", {"x  12"}, {"x   12"}, {cells(0, 3, 2), cells(0, 4, 2)}},
             Case{"a line gone", {"a", "bc d"}, {"a"}, {cells(1, 0, 2), cells(1, 3, 1)}},
             Case{"nothing", {"a  1"}, {"a  1"}, {}},
             Case{"a joined script's words", {"\u0645\u0646 1"}, {"\u0645\u0627 1"}, {cells(0, 0, kColumns)}},
         }) {
        SCOPED_TRACE(c.what);
        additions::numbers::TTextFields fields(font, kMargin, 1, Qt::black, Qt::white, kColumns, Qt::LeftToRight);
        fields.Set(c.before, [](const QRect&) {});
        std::vector<QRect> drawn;
        fields.Set(c.after, [&](const QRect& r) { drawn.push_back(r); });
        EXPECT_EQ(drawn, c.drawn);
    }
    // In a shaped line a new value draws its number alone, in cells where the line's shape
    // put it: in Arabic, to the left of the word.
    additions::numbers::TTextFields fields(font, kMargin, 1, Qt::black, Qt::white, kColumns, Qt::RightToLeft);
    fields.Set({"\u0645\u0646  1.5"}, [](const QRect&) {});
    std::vector<QRect> drawn;
    fields.Set({"\u0645\u0646 -2.5"}, [&](const QRect& r) { drawn.push_back(r); });
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].width(), 4 * cell) << "the sign's place and the digits";
    EXPECT_LE(drawn[0].right(), kMargin + fields.SizeFor(kColumns, 1).width() - 2 * kMargin - 2 * cell);
    EXPECT_EQ(drawn[0].top(), kMargin);
}

// What the fields draw again from frame to frame adds up to what drawing the last frame's
// lines from nothing gives, pixel for pixel: in English, drawn from cells, and in Arabic,
// from the lines' shapes and the numbers' cells.
TEST(NumbersLayout, WhatEachFrameDrawsAgainIsWhatADrawingFromNothingGives) {
    const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const auto linesOf = [](const TMovieFrame& f) {
        QStringList lines;
        const std::array<TPixelPoint, 3> pixels{TPixelPoint{f.frame, 2}, TPixelPoint{300, -f.frame}, {}};
        for (const std::string& line : additions::numbers::FrameLines(f, pixels)) lines << QString::fromStdString(line);
        return lines;
    };
    for (const char* code : {"en", "ar"}) {
        SCOPED_TRACE(code);
        const additions::i18n::TLanguage& language = *additions::i18n::FindLanguage(code);
        additions::i18n::Use(language);
        const Qt::LayoutDirection direction = language.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        const int columns = additions::numbers::WidestLine();
        const auto fields = [&] {
            return additions::numbers::TTextFields(font, 8, 1, Qt::black, Qt::white, columns, direction);
        };
        additions::numbers::TTextFields shown = fields();
        const QSize size = shown.SizeFor(columns, additions::numbers::kMostLines);
        QImage picture(size, QImage::Format_RGB32);
        shown.Draw(picture, QRect(QPoint(0, 0), size));
        QStringList last;
        // A rotation's frames, then the flip's: the values change at every frame, their
        // lengths and signs too, and the lines change with the movie.
        for (int frame = 1; frame <= 14; ++frame) {
            const bool flip = frame > 7;
            const double p = flip ? 1 - frame / 7.0 : frame * 0.3;
            TMovieFrame f{flip ? TMovie::Flip : TMovie::Rotation, frame, p, {}, {}};
            f.matrix.m = {std::cos(p), flip ? 0 : std::sin(p), 0, -std::sin(p), std::cos(p) * 3, 0, 0, 0, 1};
            f.shown = {THomPoint{p, -p * 10, 1}, THomPoint{1e-5 * p, 2, 1}, THomPoint{-6, p / 3, 1}};
            last = linesOf(f);
            QRegion changed;
            shown.Set(last, [&](const QRect& r) { changed += r; });
            shown.Draw(picture, changed);
        }
        additions::numbers::TTextFields fresh = fields();
        fresh.Set(last, [](const QRect&) {});
        QImage whole(size, QImage::Format_RGB32);
        fresh.Draw(whole, QRect(QPoint(0, 0), size));
        EXPECT_EQ(picture, whole);
    }
    additions::i18n::Use(additions::i18n::English());
}
