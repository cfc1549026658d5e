/*
 * Keeps one line of text in a child widget and makes a screen reader speak it by showing the
 * widget anew. The accessible object reads its name from the widget's current line, so Say stores
 * the line before anything is shown.
 */
#include "SpokenNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace additions::access {

namespace {

class TNoticeAccessible : public QAccessibleWidget {
public:
    explicit TNoticeAccessible(TSpokenNotice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const TSpokenNotice*>(widget())->Line();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Interface(const QString&, QObject* object) {
    if (auto* notice = dynamic_cast<TSpokenNotice*>(object)) return new TNoticeAccessible(notice);
    return nullptr;
}

}  // namespace

TSpokenNotice::TSpokenNotice(QWidget& window) : QWidget(&window) {
    // The static makes the factory be installed once, however many notices are created.
    static const bool installed = (QAccessible::installFactory(Interface), true);
    (void)installed;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void TSpokenNotice::Say(const QString& line) {
    line_ = line;
    if (OnSay) OnSay(line);
    // Nobody listens without a reader: the widget stays hidden.
    if (!QAccessible::isActive()) return;
    // Showing a widget that is already visible does nothing, so it is hidden first to make each
    // line appear afresh.
    hide();
    show();
}

}  // namespace additions::access
