#pragma once
// The "Numbers" window's text for assistive technology: a read-only text with a caret, every
// line as it stands in the window, readable and selectable through the text interface, so
// that a reader reads it with the arrows, Home, End and its Say All. The window paints its
// text itself, so without this a screen reader would find it empty.
#include <QAccessibleWidget>
#include <utility>
#include <vector>

namespace additions::numbers {
class TNumbersView;
}  // namespace additions::numbers

namespace additions::access {

class TNumbersText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TNumbersText(numbers::TNumbersView* view);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // selection, kept here: the window shows none
    void selection(int index, int* start, int* end) const override;
    int selectionCount() const override { return static_cast<int>(selections_.size()); }
    void addSelection(int start, int end) override;
    void removeSelection(int index) override;
    void setSelection(int index, int start, int end) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;

    QString text(int start, int end) const override;
    int characterCount() const override { return static_cast<int>(All().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override;
    // Lines as readers take them: each with its line break, as in any text.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override;

private:
    QString All() const;
    std::pair<int, int> Clamped(int start, int end) const;
    std::pair<int, int> LineAround(int offset) const;
    QString Text(std::pair<int, int> range, int* start, int* end) const;

    numbers::TNumbersView& View() const;

    std::vector<std::pair<int, int>> selections_;
};

}  // namespace additions::access
