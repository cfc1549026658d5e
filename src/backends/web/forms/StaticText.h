#pragma once
// A label that sizes itself to its text.
#include <string>

#include "Control.h"
#include "forms/Object.h"

namespace forms {

class TStaticText : public TControl, public TObject {
public:
    explicit TStaticText(int handle) : TControl(handle) {}
    void SetCaption(const std::string& caption);
};

}  // namespace forms
