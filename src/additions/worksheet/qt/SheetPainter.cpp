#include "SheetPainter.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>

namespace additions::worksheet {

namespace {

// The sheet's measures, in millimetres and points.
constexpr double kMargin = 12;
constexpr double kNameLine = 7;  // the name's line below the top of each exercise page
constexpr double kGap = 5;
constexpr double kBlankWidth = 40;  // the line a pupil writes an answer on
constexpr double kNameWidth = 60;
constexpr double kLineWidth = 0.3;
constexpr double kBodyPoints = 10, kTitlePoints = 12.5, kHeadingPoints = 15;
constexpr int kMomentsBeside = 2;
// Fine enough for the lines' places to a hundredth of a millimetre.
constexpr int kPdfResolution = 600;
// The sheet's own font, which has every letter of the eight languages, Arabic's among them.
constexpr char kFontFamily[] = "DejaVu Sans";

// The countries that print on Letter beside those whose measures are the US's.
constexpr std::array kLetterCountries{QLocale::Canada,    QLocale::Mexico,   QLocale::Philippines,
                                      QLocale::Chile,     QLocale::Colombia, QLocale::Venezuela,
                                      QLocale::Guatemala, QLocale::Panama,   QLocale::PuertoRico};

QFont SheetFont(double points, bool bold = false) {
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The pages as the sheet lays them out: in millimetres, from the side a reader starts at
// (the left, or the right in a right-to-left language), and from the top.
class TPages {
public:
    TPages(QPainter& painter, QPagedPaintDevice& device, const QPageSize& paper, bool rightToLeft)
        : painter_(painter), device_(device), paper_(paper.size(QPageSize::Millimeter)), rtl_(rightToLeft) {}

    double Width() const { return paper_.width() - 2 * kMargin; }
    double Bottom() const { return paper_.height() - kMargin; }
    static double Top() { return kMargin; }

    void NextPage() { device_.newPage(); }

    // Text wrapped within the width from x, at the reader's side; a formula (a matrix's
    // entry, "A′ =") runs left to right in every language. Returns the height it took.
    double Write(double x, double y, double width, const QString& text, const QFont& font, bool formula = false,
                 bool paint = true) {
        painter_.setFont(font);
        const int direction = rtl_ && !formula ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
        const int flags =
            Qt::TextWordWrap | Qt::AlignTop | Qt::AlignAbsolute | (rtl_ ? Qt::AlignRight : Qt::AlignLeft) | direction;
        const QRectF box = Box(x, y, width, Bottom() - y);
        const QRectF taken = painter_.boundingRect(box, flags, text);
        if (paint) painter_.drawText(box, flags, text);
        return taken.height() / Px(1);
    }
    double TextWidth(const QString& text, const QFont& font) {
        painter_.setFont(font);
        return painter_.boundingRect(QRectF(0, 0, Px(Width()), Px(50)), Qt::AlignLeft | Qt::TextForceLeftToRight, text)
                   .width() /
               Px(1);
    }
    // A line across, from x for the width.
    void Rule(double x, double y, double width) {
        const QRectF box = Box(x, y, width, 0);
        Pen();
        painter_.drawLine(box.topLeft(), box.topRight());
    }

    // A group that runs left to right in every language (a matrix, "A′ = ___"), width wide,
    // placed as a whole at the reader's side from x. Inside it, from its left.
    struct TGroup {
        double x, width;
    };
    void GroupText(TGroup g, double left, double y, const QString& text, const QFont& font) {
        painter_.setFont(font);
        const QRectF box = Box(g.x, y, g.width, 20);
        painter_.drawText(QRectF(box.left() + Px(left), box.top(), Px(g.width - left), box.height()),
                          Qt::AlignLeft | Qt::AlignTop | Qt::AlignAbsolute | Qt::TextForceLeftToRight, text);
    }
    void GroupLine(TGroup g, QPointF from, QPointF to) {
        Pen();
        const double left = Box(g.x, 0, g.width, 0).left();
        painter_.drawLine(QPointF(left + Px(from.x()), Px(from.y())), QPointF(left + Px(to.x()), Px(to.y())));
    }
    void Picture(double x, double y, const TSheetPicture& picture) {
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter_.setRenderHint(QPainter::LosslessImageRendering, true);
        painter_.drawImage(Box(x, y, picture.mm.width(), picture.mm.height()), picture.image);
    }

private:
    double Px(double mm) const { return mm * device_.logicalDpiX() / 25.4; }
    QRectF Box(double x, double y, double width, double height) const {
        const double left = rtl_ ? paper_.width() - kMargin - x - width : kMargin + x;
        return QRectF(Px(left), Px(y), Px(width), Px(height));
    }
    void Pen() { painter_.setPen(QPen(Qt::black, Px(kLineWidth))); }

    QPainter& painter_;
    QPagedPaintDevice& device_;
    QSizeF paper_;
    bool rtl_;
};

// A 2 x 2 matrix in brackets, left to right in every language, at the reader's side from x.
// Returns its height.
double WriteMatrix(TPages& pages, double x, double y, const TTextbookMatrix& m) {
    const QFont font = SheetFont(kBodyPoints);
    constexpr double kInside = 2, kBetween = 5, kSerif = 1.2, kRow = 5.5;
    std::array<double, 2> columns{};
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r) columns[c] = std::max(columns[c], pages.TextWidth(Text(m[r][c]), font));
    const TPages::TGroup group{x, 2 * kInside + columns[0] + kBetween + columns[1]};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            // Each entry stands at its column's right, so that the digits line up.
            const double right = kInside + columns[0] + (c == 1 ? kBetween + columns[1] : 0);
            pages.GroupText(group, right - pages.TextWidth(Text(m[r][c]), font), y + 0.5 + r * kRow, Text(m[r][c]),
                            font);
        }
    const double top = y, bottom = y + 2 * kRow + 1;
    for (const double side : {0.0, group.width}) {
        const double inward = side == 0 ? kSerif : -kSerif;
        pages.GroupLine(group, {side, top}, {side, bottom});
        pages.GroupLine(group, {side, top}, {side + inward, top});
        pages.GroupLine(group, {side, bottom}, {side + inward, bottom});
    }
    return bottom - y;
}

// "A′ = " and the line a pupil writes on, or the answer in its place.
double WriteBlank(TPages& pages, double x, double y, const QString& formula, const QString& answer) {
    const QFont font = SheetFont(kBodyPoints);
    const double label = pages.TextWidth(formula + QStringLiteral(" "), font);
    const double width = label + std::max(kBlankWidth, pages.TextWidth(answer, font));
    const TPages::TGroup group{x, width};
    pages.GroupText(group, 0, y, formula, font);
    if (answer.isEmpty()) pages.GroupLine(group, {label, y + 4.5}, {width, y + 4.5});
    else pages.GroupText(group, label, y, answer, font);
    return 6;
}

QString Corner(int i) { return QString::fromLatin1(kCornerNames[i]) + QStringLiteral("\u2032 ="); }

// The triangle the map takes, the matrix, and the blanks with their questions, in a column.
double WriteSetUp(TPages& pages, double x, double y, double width, const TSheetMoment& m, const TSheetTexts& t) {
    const QFont body = SheetFont(kBodyPoints);
    double at = y;
    at += pages.Write(x, at, width, Text(m.startsFrom), body) + 2;
    at += pages.Write(x, at, width, Text(t.matrix), body) + 1;
    at += WriteMatrix(pages, x, at, m.matrix) + 3;
    return at - y;
}

// The blanks from first up to last (0 to 2: where A, B, C go; 3: the determinant) in a column.
double WriteBlanks(TPages& pages, double x, double y, double width, const TSheetTexts& t, int first = 0, int last = 3) {
    const QFont asked = SheetFont(kBodyPoints - 1);
    double at = y;
    for (int i = first; i <= last && i < 3; ++i) {
        at += WriteBlank(pages, x, at, Corner(i), {});
        at += pages.Write(x, at, width, Text(t.whereGoes[i]), asked) + 2.5;
    }
    if (last < 3) return at - y;
    at += WriteBlank(pages, x, at, QStringLiteral("det ="), {});
    at += pages.Write(x, at, width, Text(t.determinantAsked), asked) + 1;
    at += pages.Write(x, at, width, Text(t.turnedOverAsked), asked) + 1;
    pages.Rule(x, at + 5, kBlankWidth);
    return at + 6 - y;
}

// The top of an exercise page: the sheet's title and where the pupil writes their name.
// Returns the height it took.
double WriteHeader(TPages& pages, const TSheetTexts& t) {
    const double title = pages.Write(0, TPages::Top(), pages.Width() - kNameWidth - kGap, Text(t.title),
                                     SheetFont(kHeadingPoints, true));
    const double nameX = pages.Width() - kNameWidth;
    pages.Write(nameX, TPages::Top() + 1, kNameWidth, Text(t.name), SheetFont(kBodyPoints));
    pages.Rule(nameX, TPages::Top() + std::max(title, kNameLine), kNameWidth);
    return std::max(title, kNameLine) + kGap;
}

// A moment on an exercise page, from y; returns the height it took.
double WriteMoment(TPages& pages, double y, const TSheet& sheet, std::size_t i) {
    const TSheetMoment& m = sheet.moments[i];
    const TSheetPicture& picture = sheet.pictures[i];
    double at = y + pages.Write(0, y, pages.Width(), Text(m.title), SheetFont(kTitlePoints, true)) + 2;
    if (sheet.trueScale) {
        // The picture as large as it is; below it the triangle and the matrix, then the blanks
        // in two columns.
        pages.Picture(0, at, picture);
        at += picture.mm.height() + kGap;
        at += WriteSetUp(pages, 0, at, pages.Width(), m, sheet.texts);
        const double column = (pages.Width() - kGap) / 2;
        const double left = WriteBlanks(pages, 0, at, column, sheet.texts, 0, 1);
        const double right = WriteBlanks(pages, column + kGap, at, column, sheet.texts, 2, 3);
        return at + std::max(left, right) - y;
    }
    pages.Picture(0, at, picture);
    const double textX = picture.mm.width() + kGap, textWidth = pages.Width() - textX;
    double text = WriteSetUp(pages, textX, at, textWidth, m, sheet.texts);
    text += WriteBlanks(pages, textX, at + text, textWidth, sheet.texts);
    return at + std::max(text, picture.mm.height()) - y;
}

// A moment's filled blanks on an answer page; with paint false, only its height.
double WriteAnswer(TPages& pages, double y, const TSheetMoment& m, bool paint) {
    const QFont body = SheetFont(kBodyPoints);
    double at = y + pages.Write(0, y, pages.Width(), Text(m.title), SheetFont(kTitlePoints, true), false, paint) + 1.5;
    for (int i = 0; i < 3; ++i) {
        if (paint) WriteBlank(pages, 0, at, Corner(i), Text(m.images[i]));
        at += 5.5;
    }
    if (paint) WriteBlank(pages, 0, at, QStringLiteral("det ="), Text(m.determinant));
    at += 5.5;
    at += pages.Write(0, at, pages.Width(), Text(m.turnedOver), body, false, paint);
    return at + kGap - y;
}

void WriteAnswers(TPages& pages, const TSheet& sheet) {
    pages.NextPage();
    const QFont heading = SheetFont(kHeadingPoints, true);
    double y = TPages::Top() + pages.Write(0, TPages::Top(), pages.Width(), Text(sheet.texts.answers), heading) + 4;
    for (const TSheetMoment& m : sheet.moments) {
        if (y + WriteAnswer(pages, y, m, false) > pages.Bottom()) {
            pages.NextPage();
            y = TPages::Top();
        }
        y += WriteAnswer(pages, y, m, true);
    }
}

}  // namespace

QPageSize PaperFor(const QLocale& locale) {
    const bool letter =
        locale.measurementSystem() == QLocale::ImperialUSSystem ||
        std::find(kLetterCountries.begin(), kLetterCountries.end(), locale.territory()) != kLetterCountries.end();
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

}  // namespace additions::worksheet

namespace additions::worksheet {

void PaintSheet(const TSheet& sheet, QPagedPaintDevice& device, const QPageSize& paper) {
    device.setPageSize(paper);
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&device);
    TPages pages(painter, device, paper, sheet.rightToLeft);
    const std::size_t perPage = sheet.trueScale ? 1 : kMomentsBeside;
    double top = TPages::Top();
    for (std::size_t i = 0; i < sheet.moments.size(); ++i) {
        if (i % perPage == 0) {
            if (i > 0) pages.NextPage();
            top = TPages::Top() + WriteHeader(pages, sheet.texts);
        }
        const double room = (pages.Bottom() - top) / static_cast<double>(perPage);
        WriteMoment(pages, top + room * static_cast<double>(i % perPage), sheet, i);
    }
    if (sheet.answers) WriteAnswers(pages, sheet);
}

QByteArray SheetPdf(const TSheet& sheet, const QPageSize& paper) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setCreator(QStringLiteral("GeoMovies"));
        writer.setTitle(QString::fromStdString(sheet.texts.title));
        PaintSheet(sheet, writer, paper);
    }
    return bytes;
}

}  // namespace additions::worksheet
