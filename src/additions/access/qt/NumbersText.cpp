/*
 * Presents the lines of a TNumbersView to assistive technology as one read-only string joined by
 * line breaks. Every offset counts characters in that string, which All builds afresh from the
 * view on each call, so nothing here caches the text. The caret lives in the view, while
 * selections are kept only in this object. Line reading rests on LineAround, from which the three
 * text-by-offset methods find the current, previous and next line.
 */
#include "NumbersText.h"

#include <algorithm>

#include "numbers/qt/NumbersView.h"
#include "i18n/qt/QtText.h"

namespace additions::access {

TNumbersText::TNumbersText(numbers::TNumbersView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

// The cast holds because the constructor accepts nothing but a TNumbersView.
numbers::TNumbersView& TNumbersText::View() const { return *static_cast<numbers::TNumbersView*>(widget()); }

QAccessible::State TNumbersText::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // The role set in the constructor is that of editable text, so this state is what tells a
    // reader that typing changes nothing.
    state.readOnly = true;
    state.multiLine = true;
    return state;
}

int TNumbersText::cursorPosition() const { return View().Caret(); }

void TNumbersText::setCursorPosition(int position) { View().SetCaret(position); }

// Qt reaches the text methods through this cast. The static_cast matters because the text
// interface is the second base class: its address differs from this, and a void pointer would lose
// the adjustment.
void* TNumbersText::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TNumbersText::All() const { return View().Lines().join(QLatin1Char('\n')); }

QString TNumbersText::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return i18n::QTr("Numbers", "Numbers");
    if (t == QAccessible::Value) return All();
    return QAccessibleWidget::text(t);
}

// Brings a range inside the text; a negative or too large end means the end of the text. With 10
// characters, (3, -1) becomes (3, 10), and (12, 5) becomes the empty range (5, 5), so start never
// passes end.
std::pair<int, int> TNumbersText::Clamped(int start, int end) const {
    const int count = characterCount();
    if (end < 0 || end > count) end = count;
    start = std::clamp(start, 0, end);
    return {start, end};
}

QString TNumbersText::text(int start, int end) const {
    const auto [from, to] = Clamped(start, end);
    return All().mid(from, to - from);
}

void TNumbersText::selection(int index, int* start, int* end) const {
    const bool valid = index >= 0 && index < selectionCount();
    *start = valid ? selections_[index].first : 0;
    *end = valid ? selections_[index].second : 0;
}

void TNumbersText::addSelection(int start, int end) { selections_.push_back(Clamped(start, end)); }

void TNumbersText::removeSelection(int index) {
    if (index >= 0 && index < selectionCount()) selections_.erase(selections_.begin() + index);
}

// An index equal to the count appends, so setting selection 0 works when there is none yet; an
// index beyond that is ignored.
void TNumbersText::setSelection(int index, int start, int end) {
    if (index >= 0 && index < selectionCount()) selections_[index] = Clamped(start, end);
    else if (index == selectionCount()) addSelection(start, end);
}

// Where a character stands on the screen: its line and column in the fixed-pitch text.
QRect TNumbersText::characterRect(int offset) const {
    const auto* view = static_cast<const numbers::TNumbersView*>(widget());
    const QString all = All();
    // Only an offset that holds a character has a rectangle; the caret's place after the last
    // character gets an empty one.
    if (offset < 0 || offset >= all.size()) return {};
    const int line = static_cast<int>(all.left(offset).count(QLatin1Char('\n')));
    const int column = offset - (all.lastIndexOf(QLatin1Char('\n'), offset - 1) + 1);
    return QRect(view->mapToGlobal(view->CellAt(line, column).topLeft()), view->CellAt(line, column).size());
}

int TNumbersText::offsetAtPoint(const QPoint& point) const {
    const auto* view = static_cast<const numbers::TNumbersView*>(widget());
    const QPoint at = view->mapFromGlobal(point);
    const QStringList lines = view->Lines();
    int offset = 0;
    for (int line = 0; line < lines.size(); ++line) {
        for (int column = 0; column < lines[line].size(); ++column)
            if (view->CellAt(line, column).contains(at)) return offset + column;
        // The extra 1 is the line break that All puts between lines: with "ab" and "cd", the
        // second line starts at offset 3. A point outside the characters' cells ends in -1.
        offset += static_cast<int>(lines[line].size()) + 1;
    }
    return -1;
}

// The text has no attributes: one run of none, from its start to its end. A reader takes a
// run that holds no character for a line that ends before it.
QString TNumbersText::attributes(int, int* start, int* end) const {
    *start = 0;
    *end = characterCount();
    return {};
}

// The line that holds offset, from its first character to just after its line break.
std::pair<int, int> TNumbersText::LineAround(int offset) const {
    const QString all = All();
    offset = std::clamp(offset, 0, static_cast<int>(all.size()));
    // Offset 0 is handled apart because lastIndexOf takes -1 as a search from the last character.
    // In "ab\ncd", offset 2 is the break itself and gives {0, 3}; offset 3 gives {3, 5}, as the
    // last line has no break.
    const int from = offset == 0 ? 0 : static_cast<int>(all.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
    const int lineBreak = static_cast<int>(all.indexOf(QLatin1Char('\n'), offset));
    return {from, lineBreak < 0 ? static_cast<int>(all.size()) : lineBreak + 1};
}

QString TNumbersText::Text(std::pair<int, int> range, int* start, int* end) const {
    *start = range.first;
    *end = range.second;
    return text(range.first, range.second);
}

QString TNumbersText::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
    if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
    return Text(LineAround(offset), start, end);
}

QString TNumbersText::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
    if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
    // The character before this line's start is the previous line's break, which belongs to that
    // line: from offset 4 in "ab\ncd", from is 3 and LineAround(2) gives {0, 3}. The first line
    // has none before it and gives an empty run at 0.
    const int from = LineAround(offset).first;
    if (from == 0) return Text({0, 0}, start, end);
    return Text(LineAround(from - 1), start, end);
}

QString TNumbersText::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
    if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
    // The end of this line is also the start of the next. On the last line it equals the character
    // count, and the answer is an empty run there.
    const int to = LineAround(offset).second;
    if (to >= characterCount()) return Text({characterCount(), characterCount()}, start, end);
    return Text(LineAround(to), start, end);
}

}  // namespace additions::access
