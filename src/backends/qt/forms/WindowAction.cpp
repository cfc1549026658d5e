/*
 * An event filter on the window matches its keys against the window's own actions. Accepting the
 * shortcut override makes Qt deliver the key as an ordinary press, and that press then triggers
 * the action. Keys that match no enabled action take their usual way.
 */
#include "WindowAction.h"

#include <QKeyEvent>

namespace forms {

namespace {

class TKeysAsPresses : public QObject {
public:
    explicit TKeysAsPresses(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool override = event->type() == QEvent::ShortcutOverride;
        if (!override && event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        QAction* action = ActionFor(*static_cast<QKeyEvent*>(event));
        if (!action) return QObject::eventFilter(watched, event);
        // Asked first whether the window wants the key itself: it does, as a press.
        if (override) event->accept();
        else action->trigger();
        return true;
    }

private:
    QAction* ActionFor(const QKeyEvent& key) const {
        // Keys of the number pad carry an extra modifier that the actions' shortcuts lack; with it
        // they would not compare equal.
        const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
        for (QAction* action : window_.actions())
            if (action->isEnabled() && action->shortcuts().contains(pressed)) return action;
        return nullptr;
    }

    QWidget& window_;
};

}  // namespace

void TakeKeysAsPresses(QWidget& window) {
    // The filter is a child of its window: it is found here on a second call and deleted with the
    // window.
    for (QObject* child : window.children())
        if (dynamic_cast<TKeysAsPresses*>(child)) return;
    new TKeysAsPresses(window);
}

}  // namespace forms
