#pragma once
// A plain area in the button-face colour that holds other controls.
#include "Control.h"
#include "forms/Object.h"

namespace forms {

class TForm;

class TPanel : public TControl, public TObject {
public:
    TPanel(int handle, TForm& form) : TControl(handle), form_(form) {}
    // The form whose controls it holds, and which owns them.
    TForm& Form() { return form_; }

private:
    TForm& form_;
};

}  // namespace forms
