#pragma once
// A push button: the page's own <button>. OnClick runs through the application, so its
// errors are shown.
#include "Control.h"
#include "forms/Object.h"

namespace forms {

class TButton : public TControl, public TObject {
public:
    explicit TButton(int handle);
    ~TButton() override;
    // As a user's click: whatever follows the button's clicks hears of it, and through the
    // application, so that an error in the handler is shown and the program goes on.
    void Click();
    TNotifyEvent OnClick;
};

}  // namespace forms
