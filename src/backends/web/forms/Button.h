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
    TNotifyEvent OnClick;
};

}  // namespace forms
