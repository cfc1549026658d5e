#pragma once
// A plain area in the button-face colour that holds other controls.
#include "Control.h"
#include "forms/Object.h"

namespace forms {

class TPanel : public TControl, public TObject {
public:
    explicit TPanel(int handle) : TControl(handle) {}
};

}  // namespace forms
