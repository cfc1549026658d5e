/*
 * Routes Qt's clicked signal to OnClick through the application, testing at each click whether a
 * handler is set.
 */
#include "Button.h"

#include "Application.h"

namespace forms {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, [this] {
        if (OnClick) Application.Dispatch([this] { OnClick(this); });
    });
}

}  // namespace forms
