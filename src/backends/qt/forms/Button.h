#pragma once
// A push button; OnClick runs through the application, so its errors are shown.
#include <QPushButton>

#include "forms/Object.h"

namespace forms {

class TButton : public QPushButton, public TObject {
public:
    explicit TButton(QWidget* parent);
    // As a user's click: whatever follows the button's clicks hears of it.
    void Click() { click(); }
    TNotifyEvent OnClick;
};

}  // namespace forms
