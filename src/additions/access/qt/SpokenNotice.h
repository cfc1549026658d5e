#pragma once
// A line that a screen reader speaks at once, wherever its focus is: the picture's changes
// while the student works in the control panel, the slider's pace in words. It is an
// accessible notification, shown again for each line, since a reader speaks a notification
// as it appears; a change of a name or a description is spoken only for the focused object,
// and Qt sends it without the new text. It takes no room and paints nothing.
#include <QString>
#include <QWidget>
#include <functional>

namespace additions::access {

class TSpokenNotice : public QWidget {
public:
    explicit TSpokenNotice(QWidget& window);

    void Say(const QString& line);
    const QString& Line() const { return line_; }
    // Told of each line, with or without a reader: for a log of what was said.
    std::function<void(const QString&)> OnSay;

private:
    QString line_;
};

}  // namespace additions::access
