#pragma once
// A command of a window with its keys: they work while that window is active, and the
// same action can stand in a menu.
//
// The keys reach the window as key presses, as every other key does, and only then work
// the command. Taken as shortcuts, they would be used up before they are pressed, and a
// screen reader, which hears the presses, would never hear them.
#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QWidget>

namespace forms {

// The window's commands take their keys from its key presses; once for each window.
void TakeKeysAsPresses(QWidget& window);

inline QAction* AddWindowAction(QWidget& window, const QString& text, const QList<QKeySequence>& keys = {}) {
    auto* action = new QAction(text, &window);
    action->setShortcuts(keys);
    window.addAction(action);
    TakeKeysAsPresses(window);
    return action;
}

}  // namespace forms
