#pragma once
// The "Numbers" window's text for assistive technology: every line as it stands in the
// window, readable and selectable through the text interface. The window paints its text
// itself, so without this a screen reader would find it empty.
#include <QAccessibleWidget>
#include <utility>
#include <vector>

class TNumbersView;

class TNumbersText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TNumbersText(TNumbersView* view);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    // selection, kept here: the window shows none
    void selection(int index, int* start, int* end) const override;
    int selectionCount() const override { return static_cast<int>(selections_.size()); }
    void addSelection(int start, int end) override;
    void removeSelection(int index) override;
    void setSelection(int index, int start, int end) override;
    int cursorPosition() const override { return cursor_; }
    void setCursorPosition(int position) override { cursor_ = position; }

    QString text(int start, int end) const override;
    int characterCount() const override { return static_cast<int>(All().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override;

private:
    QString All() const;
    std::pair<int, int> Clamped(int start, int end) const;

    std::vector<std::pair<int, int>> selections_;
    int cursor_ = 0;
};
