#include "TextFields.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <cstring>

namespace additions::numbers {

namespace {

constexpr QChar kLeftToRightIsolate(0x2066), kPopIsolate(0x2069);
// Shapes kept at most: a line's shape changes only with its words and with where its
// numbers stand, so a run takes a few dozen.
constexpr std::size_t kShapedKept = 64;

// A character that a fixed-pitch face draws in a cell of its own, the same beside any
// other: Latin, Greek and Cyrillic letters without combining marks, digits, the signs.
bool StandsAlone(char16_t c) {
    if (c >= 0x20 && c <= 0x7E) return true;
    if (c >= 0xA0 && c < 0x300) return true;
    if (c >= 0x370 && c < 0x530) return c < 0x483 || c > 0x489;
    return c == 0x2212 || (c >= 0x2013 && c <= 0x2014) || (c >= 0x2018 && c <= 0x201E) || c == 0x2026;
}

// A number as the lines write it: a sign, digits with a decimal sign, an exponent.
bool IsNumber(QStringView field) {
    if (!field.isEmpty() && (field[0] == u'-' || field[0] == u'+' || field[0] == u'\u2212')) field = field.mid(1);
    if (field == u"inf" || field == u"nan") return true;
    if (field.isEmpty() || !field[0].isDigit()) return false;
    return std::all_of(field.begin(), field.end(), [](QChar c) {
        return c.isDigit() || c == u'.' || c == u',' || c == u'\u066B' || c == u'e' || c == u'+' || c == u'-';
    });
}

}  // namespace

QString TTextFields::WithNumbersIsolated(const QString& line, std::vector<int>* starts) {
    QString out;
    out.reserve(line.size() + 8);
    bool inNumbers = false;
    qsizetype pendingBlanks = 0;  // blanks after a number, inside the isolate if another follows
    for (qsizetype i = 0; i < line.size();) {
        if (line[i] == u' ') {
            ++pendingBlanks;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < line.size() && line[end] != u' ') ++end;
        const QStringView field = QStringView(line).mid(i, end - i);
        const bool number = IsNumber(field);
        if (inNumbers && !number) out += kPopIsolate;
        out += QString(pendingBlanks, u' ');
        if (number && !inNumbers) out += kLeftToRightIsolate;
        if (number && starts) starts->push_back(static_cast<int>(out.size()));
        out += field;
        inNumbers = number;
        pendingBlanks = 0;
        i = end;
    }
    if (inNumbers) out += kPopIsolate;
    return out + QString(pendingBlanks, u' ');
}

// A shaped line's numbers, and its shape: each number, with the blank before it where a
// positive number leaves its sign's place, written as zeros, and so are the blanks after
// it but the last before the next field, so that the shape holds whatever values stand in
// the numbers' columns.
TTextFields::TLine TTextFields::ShapedLine(const QString& line) {
    TLine shaped{true, line, {}, line};
    std::vector<std::pair<int, int>> fields;  // begin, end
    for (int i = 0; i < line.size();) {
        if (line[i] == u' ') {
            ++i;
            continue;
        }
        const int start = i;
        while (i < line.size() && line[i] != u' ') ++i;
        fields.emplace_back(start, i);
    }
    // A number without a sign begins at the blank that holds its sign's place, so that a
    // value's shape is the same whichever its sign.
    const auto beginOf = [&](std::size_t k) {
        const auto [begin, end] = fields[k];
        const QStringView field = QStringView(line).mid(begin, end - begin);
        const bool signPlace = begin >= 2 && line[begin - 1] == u' ' && line[begin - 2] == u' ' && field[0].isDigit();
        return IsNumber(field) && signPlace ? begin - 1 : begin;
    };
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const auto [begin, end] = fields[k];
        if (!IsNumber(QStringView(line).mid(begin, end - begin))) continue;
        const int from = beginOf(k);
        const int to = k + 1 < fields.size() ? beginOf(k + 1) - 1 : end;
        shaped.fields.push_back({from, line.mid(from, end - from)});
        for (int i = from; i < to; ++i) shaped.shape[i] = u'0';
    }
    return shaped;
}

TTextFields::TTextFields(const QFont& font, int margin, qreal ratio, QColor text, QColor background, int columns,
                         Qt::LayoutDirection direction)
    : font_(font),
      margin_(margin),
      ratio_(ratio),
      textColour_(text),
      background_(background),
      columns_(columns),
      direction_(direction) {
    const QFontMetrics metrics(font_);
    // A fixed-pitch face: every character takes the room of a digit, a whole number of
    // pixels in a cell; a shaped line takes the face's own advances, which may hold a
    // fraction of a pixel.
    charWidth_ = metrics.horizontalAdvance(QLatin1Char('0'));
    shapedAdvance_ = QFontMetricsF(font_).horizontalAdvance(QLatin1Char('0'));
    lineSpacing_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();
}

int TTextFields::WidthOf(int columns) const {
    return direction_ == Qt::LeftToRight ? columns * charWidth_ : qCeil(columns * shapedAdvance_);
}

QSize TTextFields::SizeFor(int columns, int rows) const {
    return {2 * margin_ + WidthOf(columns), 2 * margin_ + rows * lineSpacing_};
}

QRect TTextFields::LineRect(int line) const {
    return {margin_, margin_ + line * lineSpacing_, WidthOf(columns_), lineSpacing_};
}

QRect TTextFields::RunRect(int line, int column, int count) const {
    return {margin_ + column * charWidth_, margin_ + line * lineSpacing_, count * charWidth_, lineSpacing_};
}

QRect TTextFields::FieldRect(int line, const TField& field) const {
    return RunRect(line, field.column, static_cast<int>(field.text.size()));
}

QRect TTextFields::CellAt(int line, int column) const {
    if (direction_ == Qt::LeftToRight) return RunRect(line, column, 1);
    const QRect r = LineRect(line);
    const int right = r.right() + 1 - qFloor(column * shapedAdvance_);
    return {right - qCeil(shapedAdvance_), r.top(), qCeil(shapedAdvance_), r.height()};
}

bool TTextFields::DrawnByCells(const QString& line) const {
    return direction_ == Qt::LeftToRight &&
           std::all_of(line.begin(), line.end(), [](QChar c) { return StandsAlone(c.unicode()); });
}

TTextFields::TLine TTextFields::Split(const QString& line) const {
    if (!DrawnByCells(line)) return ShapedLine(line);
    TLine fields{false, line, {}, {}};
    for (int i = 0; i < line.size();) {
        if (line[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < line.size() && line[i] != QLatin1Char(' ')) ++i;
        fields.fields.push_back({start, line.mid(start, i - start)});
    }
    return fields;
}

// Both lines' fields stand in column order: a field that is not in the other line at the
// same column with the same text has changed. A shaped line is drawn again whole when its
// text changes.
void TTextFields::Compare(int index, const TLine& beforeLine, const TLine& afterLine,
                          const std::function<void(const QRect&)>& changed) const {
    if (beforeLine.shaped && afterLine.shaped && beforeLine.shape == afterLine.shape) {
        const TShape& shape = ShapeOf(afterLine.shape);
        for (std::size_t k = 0; k < afterLine.fields.size(); ++k)
            if (afterLine.fields[k].text != beforeLine.fields[k].text)
                changed(NumberRect(
                    index, shape, static_cast<int>(k),
                    static_cast<int>(std::max(afterLine.fields[k].text.size(), beforeLine.fields[k].text.size()))));
        return;
    }
    if (beforeLine.shaped || afterLine.shaped) {
        if (beforeLine.shaped != afterLine.shaped || beforeLine.text != afterLine.text) changed(LineRect(index));
        return;
    }
    const std::vector<TField>& before = beforeLine.fields;
    const std::vector<TField>& after = afterLine.fields;
    auto b = before.begin();
    auto a = after.begin();
    while (b != before.end() || a != after.end()) {
        if (a == after.end() || (b != before.end() && b->column < a->column)) {
            changed(FieldRect(index, *b++));
        } else if (b == before.end() || a->column < b->column) {
            changed(FieldRect(index, *a++));
        } else {
            if (a->text != b->text) changed(ChangedPart(index, *b, *a));
            ++a;
            ++b;
        }
    }
}

// Of a field that keeps its place, only the characters from the first that differs to
// the end of the longer text: a value's leading digits often stay.
QRect TTextFields::ChangedPart(int line, const TField& before, const TField& after) const {
    // From "12.50" to "12.75" the first difference is at 3 and the end at 5, so two cells are
    // redrawn. Taking the longer length also clears the tail of a value that got shorter.
    const QString& a = after.text;
    const QString& b = before.text;
    int first = 0;
    while (first < a.size() && first < b.size() && a[first] == b[first]) ++first;
    const int end = static_cast<int>(std::max(a.size(), b.size()));
    return RunRect(line, after.column + first, end - first);
}

void TTextFields::Set(const QStringList& lines, const std::function<void(const QRect&)>& changed) {
    if (lines == text_) return;
    std::vector<TLine> next(lines.size());
    const TLine none;
    for (int i = 0; i < lines.size(); ++i) {
        // A line that stays as it was keeps its fields: nothing of it is drawn again.
        if (i < static_cast<int>(lines_.size()) && lines_[i].text == lines[i]) {
            next[i] = std::move(lines_[i]);
            continue;
        }
        next[i] = Split(lines[i]);
        Compare(i, i < static_cast<int>(lines_.size()) ? lines_[i] : none, next[i], changed);
    }
    for (int i = lines.size(); i < static_cast<int>(lines_.size()); ++i) {
        if (lines_[i].shaped) changed(LineRect(i));
        else
            for (const TField& field : lines_[i].fields) changed(FieldRect(i, field));
    }
    lines_ = std::move(next);
    text_ = lines;
}

// A character as Qt renders it in its cell, on the background: made once.
const QImage& TTextFields::Cell(QChar c) const {
    const char16_t code = c.unicode();
    if (code < ascii_.size() && ascii_[code]) return *ascii_[code];
    auto found = cells_.find(code);
    if (found != cells_.end()) return found->second;
    QImage cell(QSize(charWidth_, lineSpacing_) * ratio_, QImage::Format_RGB32);
    cell.setDevicePixelRatio(ratio_);
    cell.fill(background_);
    QPainter painter(&cell);
    painter.setFont(font_);
    painter.setPen(textColour_);
    painter.drawText(0, ascent_, QString(c));
    painter.end();
    const QImage& made = cells_.emplace(code, std::move(cell)).first->second;
    if (code < ascii_.size()) ascii_[code] = &made;  // an unordered_map's elements stay where they are
    return made;
}

// A line's shape as Qt lays it out and draws it in the face, on the background, its
// numbers' zeros wiped out: made once for each shape while it is kept. A line that reads
// from right to left ends at the right.
const TTextFields::TShape& TTextFields::ShapeOf(const QString& shape) const {
    auto found = shapes_.find(shape);
    if (found != shapes_.end()) return found->second;
    if (shapes_.size() >= kShapedKept) shapes_.clear();
    const QSize size = LineRect(0).size();
    TShape made{QImage(size * ratio_, QImage::Format_RGB32), {}};
    made.picture.setDevicePixelRatio(ratio_);
    made.picture.fill(background_);
    const bool rightToLeft = direction_ == Qt::RightToLeft;
    std::vector<int> starts;
    QString text = WithNumbersIsolated(shape, &starts);
    if (!rightToLeft) {
        text = shape;
        starts.clear();
        for (int i = 0; i < shape.size(); ++i)
            if (shape[i] == u'0' && (i == 0 || shape[i - 1] == u' ')) starts.push_back(i);
    }
    while (!text.isEmpty() && text.back() == u' ') text.chop(1);
    QTextLayout layout(text, font_, &made.picture);
    QTextOption option(Qt::AlignAbsolute | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    option.setTextDirection(direction_);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(size.width());
    layout.endLayout();
    QPainter painter(&made.picture);
    painter.setPen(textColour_);
    layout.draw(&painter, QPointF(0, 0));
    // Where each run of zeros stands, wiped out for the digits' cells.
    for (const int start : starts) {
        // The first zero's glyph: a cursor at the edge of a run that reads the other way
        // would stand at either of its ends.
        const QList<QGlyphRun> glyphs = line.glyphRuns(start, 1);
        const qreal x = glyphs.isEmpty() || glyphs.front().positions().isEmpty()
                            ? line.cursorToX(start)
                            : glyphs.front().positions().front().x();
        int zeros = 0;
        while (start + zeros < text.size() && text[start + zeros] == u'0') ++zeros;
        painter.fillRect(QRectF(x - 1, 0, zeros * shapedAdvance_ + 2, size.height()), background_);
        made.numbersAt.push_back(qRound(x));
    }
    painter.end();
    return shapes_.emplace(shape, std::move(made)).first->second;
}

QRect TTextFields::NumberRect(int line, const TShape& shape, int number, int count) const {
    const QRect r = LineRect(line);
    return {r.left() + shape.numbersAt[number], r.top(), count * charWidth_, r.height()};
}

// The shape, then each number's characters from their cells where the layout put it.
void TTextFields::DrawShaped(const TTarget& picture, int index) const {
    const TLine& line = lines_[index];
    const TShape& shape = ShapeOf(line.shape);
    Copy(picture, shape.picture, InDevicePixels(LineRect(index)).topLeft());
    for (std::size_t k = 0; k < line.fields.size(); ++k) {
        const QString& number = line.fields[k].text;
        const QRect at = NumberRect(index, shape, static_cast<int>(k), 1);
        for (int j = 0; j < number.size(); ++j)
            if (number[j] != u' ')
                Copy(picture, Cell(number[j]), InDevicePixels(at.translated(j * charWidth_, 0)).topLeft());
    }
}

QRect TTextFields::InDevicePixels(const QRect& r) const {
    if (ratio_ == 1) return r;  // the usual screen: no rounding to do, at every cell
    return QRectF(QPointF(r.topLeft()) * ratio_, QSizeF(r.size()) * ratio_).toAlignedRect();
}

// Rows through bits() and bytesPerLine(), taken once for a drawing: scanLine() and bits()
// would check at every row or cell whether the picture is shared.
TTextFields::TTarget::TTarget(QImage& picture)
    : bits(picture.bits()), stride(picture.bytesPerLine()), rect(picture.rect()) {}

void TTextFields::Fill(const TTarget& picture, const QRect& deviceRect) const {
    const QRect r = deviceRect & picture.rect;
    if (r.isEmpty()) return;
    const QRgb pixel = background_.rgb();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.bits + y * picture.stride);
        std::fill(row + r.left(), row + r.left() + r.width(), pixel);
    }
}

namespace {

// A row of 16 to 32 bytes, a cell's row at most sizes, as two copies of 16 that may overlap:
// copies of a known size are a few instructions each, a call to copy an unknown size many
// more than the row itself.
void CopyShortRow(uchar* to, const uchar* from, std::size_t bytes) {
    constexpr std::size_t kHalf = 16;
    std::memcpy(to, from, kHalf);
    std::memcpy(to + bytes - kHalf, from + bytes - kHalf, kHalf);
}

}  // namespace

void TTextFields::Copy(const TTarget& picture, const QImage& cell, QPoint deviceAt) const {
    const QRect r = QRect(deviceAt, cell.size()) & picture.rect;
    if (r.isEmpty()) return;
    const qsizetype fromStride = cell.bytesPerLine();
    const uchar* from =
        cell.constBits() + (r.top() - deviceAt.y()) * fromStride + sizeof(QRgb) * (r.left() - deviceAt.x());
    uchar* to = picture.bits + r.top() * picture.stride + sizeof(QRgb) * r.left();
    const std::size_t bytes = sizeof(QRgb) * r.width();
    const bool shortRow = bytes >= 16 && bytes <= 32;
    for (int y = r.top(); y <= r.bottom(); ++y, from += fromStride, to += picture.stride)
        if (shortRow) CopyShortRow(to, from, bytes);
        else std::memcpy(to, from, bytes);
}

// Whether r covers whole shaped lines only, within their width: their shapes' pictures,
// which hold their background, are copied over all of it, so it needs no filling first.
bool TTextFields::CoveredByShapes(const QRect& r) const {
    if (ratio_ != 1 || r.top() < margin_ || (r.top() - margin_) % lineSpacing_ != 0 || r.height() % lineSpacing_ != 0)
        return false;
    const int first = (r.top() - margin_) / lineSpacing_, count = r.height() / lineSpacing_;
    if (first + count > static_cast<int>(lines_.size())) return false;
    const QRect band = LineRect(first);
    if (r.left() < band.left() || r.right() > band.right()) return false;
    for (int i = first; i < first + count; ++i)
        if (!lines_[i].shaped) return false;
    return true;
}

// The line of fixed-pitch cells whose whole cells r covers, if it is one: -1 otherwise.
int TTextFields::CellLineOf(const QRect& r) const {
    const int line = (r.top() - margin_) / lineSpacing_;
    if (r.top() < margin_ || line >= static_cast<int>(lines_.size()) || lines_[line].shaped) return -1;
    const QRect band = LineRect(line);
    const bool onCells = r.top() == band.top() && r.height() == band.height() && r.left() >= band.left() &&
                         r.right() <= band.right() && (r.left() - band.left()) % charWidth_ == 0 &&
                         r.width() % charWidth_ == 0;
    return onCells ? line : -1;
}

// Each cell a frame changed is copied once, blanks and background included; only a part
// off the cells (the margins, the whole picture at first, a shaped line) is filled and drawn
// field by field.
void TTextFields::Draw(QImage& image, const QRegion& region) const {
    const TTarget picture(image);
    QRegion rest;
    for (const QRect& r : region) {
        const int line = CellLineOf(r);
        if (line < 0) {
            rest += r;
            continue;
        }
        const QString& text = lines_[line].text;
        const int first = (r.left() - margin_) / charWidth_;
        for (int column = first; column < first + r.width() / charWidth_; ++column)
            Copy(picture, Cell(column < text.size() ? text[column] : QChar(u' ')),
                 InDevicePixels(RunRect(line, column, 1)).topLeft());
    }
    if (rest.isEmpty()) return;
    for (const QRect& r : rest)
        if (!CoveredByShapes(r)) Fill(picture, InDevicePixels(r));
    const QRect bounds = rest.boundingRect();
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        const int top = margin_ + i * lineSpacing_;
        if (top > bounds.bottom() || top + lineSpacing_ <= bounds.top()) continue;
        if (lines_[i].shaped) {
            if (rest.intersects(LineRect(i))) DrawShaped(picture, i);
            continue;
        }
        for (const TField& field : lines_[i].fields) {
            if (!rest.intersects(FieldRect(i, field))) continue;
            for (int k = 0; k < field.text.size(); ++k)
                Copy(picture, Cell(field.text[k]), InDevicePixels(CellAt(i, field.column + k)).topLeft());
        }
    }
}

}  // namespace additions::numbers
