#pragma once
// A push button; OnClick runs through the application, so its errors are shown.
#include <QPushButton>

#include "forms/Object.h"

namespace forms {

class TButton : public QPushButton, public TObject {
public:
    explicit TButton(QWidget* parent);
    TNotifyEvent OnClick;
};

}  // namespace forms
