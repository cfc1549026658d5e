#include "TextFields.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace additions::numbers {

TTextFields::TTextFields(const QFont& font, int margin, qreal ratio, QColor text, QColor background)
    : font_(font), margin_(margin), ratio_(ratio), textColour_(text), background_(background) {
    const QFontMetrics metrics(font_);
    // A fixed-pitch face: every character takes the room of a digit.
    charWidth_ = metrics.horizontalAdvance(QLatin1Char('0'));
    lineSpacing_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();
}

QSize TTextFields::SizeFor(int columns, int rows) const {
    return {2 * margin_ + columns * charWidth_, 2 * margin_ + rows * lineSpacing_};
}

QRect TTextFields::RunRect(int line, int column, int count) const {
    return {margin_ + column * charWidth_, margin_ + line * lineSpacing_, count * charWidth_, lineSpacing_};
}

QRect TTextFields::FieldRect(int line, const TField& field) const {
    return RunRect(line, field.column, static_cast<int>(field.text.size()));
}

TTextFields::TLine TTextFields::Split(const QString& line) {
    TLine fields;
    for (int i = 0; i < line.size();) {
        if (line[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < line.size() && line[i] != QLatin1Char(' ')) ++i;
        fields.push_back({start, line.mid(start, i - start)});
    }
    return fields;
}

// Both lines' fields stand in column order: a field that is not in the other line at the
// same column with the same text has changed.
void TTextFields::Compare(int index, const TLine& before, const TLine& after,
                          const std::function<void(const QRect&)>& changed) const {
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
        next[i] = Split(lines[i]);
        Compare(i, i < static_cast<int>(lines_.size()) ? lines_[i] : none, next[i], changed);
    }
    for (int i = lines.size(); i < static_cast<int>(lines_.size()); ++i)
        for (const TField& field : lines_[i]) changed(FieldRect(i, field));
    lines_ = std::move(next);
    text_ = lines;
}

// A character as Qt renders it in its cell, on the background: made once.
const QImage& TTextFields::Cell(QChar c) const {
    auto found = cells_.find(c.unicode());
    if (found != cells_.end()) return found->second;
    QImage cell(QSize(charWidth_, lineSpacing_) * ratio_, QImage::Format_RGB32);
    cell.setDevicePixelRatio(ratio_);
    cell.fill(background_);
    QPainter painter(&cell);
    painter.setFont(font_);
    painter.setPen(textColour_);
    painter.drawText(0, ascent_, QString(c));
    painter.end();
    return cells_.emplace(c.unicode(), std::move(cell)).first->second;
}

QRect TTextFields::InDevicePixels(const QRect& r) const {
    return QRectF(QPointF(r.topLeft()) * ratio_, QSizeF(r.size()) * ratio_).toAlignedRect();
}

void TTextFields::Fill(QImage& picture, const QRect& deviceRect) const {
    const QRect r = deviceRect & picture.rect();
    const QRgb pixel = background_.rgb();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::fill(row + r.left(), row + r.left() + r.width(), pixel);
    }
}

void TTextFields::Copy(QImage& picture, const QImage& cell, QPoint deviceAt) const {
    const QRect r = QRect(deviceAt, cell.size()) & picture.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(reinterpret_cast<QRgb*>(picture.scanLine(y)) + r.left(),
                    reinterpret_cast<const QRgb*>(cell.constScanLine(y - deviceAt.y())) + (r.left() - deviceAt.x()),
                    sizeof(QRgb) * r.width());
}

void TTextFields::Draw(QImage& picture, const QRegion& region) const {
    for (const QRect& r : region) Fill(picture, InDevicePixels(r));
    const QRect bounds = region.boundingRect();
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        const int top = margin_ + i * lineSpacing_;
        if (top > bounds.bottom() || top + lineSpacing_ <= bounds.top()) continue;
        for (const TField& field : lines_[i]) {
            if (!region.intersects(FieldRect(i, field))) continue;
            for (int k = 0; k < field.text.size(); ++k)
                Copy(picture, Cell(field.text[k]), InDevicePixels(CellAt(i, field.column + k)).topLeft());
        }
    }
}

}  // namespace additions::numbers
