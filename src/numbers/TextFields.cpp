/*
 * Splits lines into fields and keeps them with their laid-out text between calls. Set compares
 * each new line with the old one at the same index, reports the rectangles that differ, and then
 * replaces the stored lines. Paint draws from those stored fields. Both get their positions from
 * the same margin, character width and line spacing, so a reported rectangle covers the cells of
 * the field drawn there.
 */
#include "TextFields.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <algorithm>

TTextFields::TTextFields(const QFont& font, int margin) : font_(font), margin_(margin) {
    const QFontMetrics metrics(font_);
    // A fixed-pitch face: every character takes the room of a digit.
    charWidth_ = metrics.horizontalAdvance(QLatin1Char('0'));
    lineSpacing_ = metrics.lineSpacing();
}

QSize TTextFields::SizeFor(int columns, int rows) const {
    return {2 * margin_ + columns * charWidth_, 2 * margin_ + rows * lineSpacing_};
}

QRect TTextFields::LineRect(int line) const {
    const int widest = line < text_.size() ? static_cast<int>(text_[line].size()) : 0;
    return {margin_, margin_ + line * lineSpacing_, widest * charWidth_, lineSpacing_};
}

QRect TTextFields::FieldRect(int line, const TField& field) const {
    return {margin_ + field.column * charWidth_, margin_ + line * lineSpacing_,
            static_cast<int>(field.text.size()) * charWidth_, lineSpacing_};
}

// Columns count characters from the start of the line, blanks included: "ab  c" gives "ab" at
// column 0 and "c" at column 4. A blank line gives no fields.
TTextFields::TLine TTextFields::Split(const QString& line) const {
    TLine fields;
    for (int i = 0; i < line.size();) {
        if (line[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < line.size() && line[i] != QLatin1Char(' ')) ++i;
        fields.push_back({start, line.mid(start, i - start), {}});
    }
    return fields;
}

// Both lines' fields stand in column order: a field that is not in the other line at the
// same column with the same text has changed.
void TTextFields::Compare(int index, const TLine& before, const TLine& after,
                          const std::function<void(const QRect&)>& changed) const {
    // Merges the two lists by column. If "0.5" at column 11 becomes "-0.5" at column 10, the new
    // field is reported first, then the old one.
    auto b = before.begin();
    auto a = after.begin();
    while (b != before.end() || a != after.end()) {
        if (a == after.end() || (b != before.end() && b->column < a->column)) {
            changed(FieldRect(index, *b++));
        } else if (b == before.end() || a->column < b->column) {
            changed(FieldRect(index, *a++));
        } else {
            // The union also covers the longer text's tail: when "100" becomes "99", the third
            // cell must be cleared.
            if (a->text != b->text) changed(FieldRect(index, *a).united(FieldRect(index, *b)));
            ++a;
            ++b;
        }
    }
}

void TTextFields::Set(const QStringList& lines, const std::function<void(const QRect&)>& changed) {
    if (lines == text_) return;
    std::vector<TLine> next(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        next[i] = Split(lines[i]);
        const TLine none;
        // A line beyond the old ones is compared with an empty one, so all its fields count as
        // new. The reference points into lines_, which must therefore stay unchanged until the
        // loop is done.
        const TLine& before = i < static_cast<int>(lines_.size()) ? lines_[i] : none;
        Compare(i, before, next[i], changed);
        // A field that stays keeps its laid-out text; a new one is laid out now.
        for (TField& field : next[i]) {
            const auto same = std::find_if(before.begin(), before.end(), [&](const TField& f) {
                return f.column == field.column && f.text == field.text;
            });
            if (same != before.end()) {
                field.shown = same->shown;
                continue;
            }
            field.shown.setText(field.text);
            field.shown.setTextFormat(Qt::PlainText);
            // Laid out with the font that Paint sets; another font there would force a new layout
            // while painting.
            field.shown.prepare(QTransform(), font_);
        }
    }
    // Old lines past the new end have no counterpart, so each of their fields is reported for
    // clearing.
    for (int i = lines.size(); i < static_cast<int>(lines_.size()); ++i)
        for (const TField& field : lines_[i]) changed(FieldRect(i, field));
    lines_ = std::move(next);
    text_ = lines;
}

void TTextFields::Paint(QPainter& painter, const QRegion& region) const {
    painter.setFont(font_);
    const QRect bounds = region.boundingRect();
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        const int top = margin_ + i * lineSpacing_;
        // bottom() is the last row inside the rectangle, hence the strict comparison there and the
        // <= at the top.
        if (top > bounds.bottom() || top + lineSpacing_ <= bounds.top()) continue;
        for (const TField& field : lines_[i])
            if (region.intersects(FieldRect(i, field)))
                painter.drawStaticText(margin_ + field.column * charWidth_, top, field.shown);
    }
}
