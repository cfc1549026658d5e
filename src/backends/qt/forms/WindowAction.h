#pragma once
// A command of a window with its keys: they work while that window is active, and the
// same action can stand in a menu.
#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QWidget>

namespace forms {

inline QAction* AddWindowAction(QWidget& window, const QString& text, const QList<QKeySequence>& keys = {}) {
    auto* action = new QAction(text, &window);
    action->setShortcuts(keys);
    window.addAction(action);
    return action;
}

}  // namespace forms
