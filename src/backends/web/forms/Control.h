#pragma once
// An element on the page: a window, a control or a canvas, known by the page's handle.
#include <string>

namespace forms {

class TControl {
public:
    TControl(int handle) : handle_(handle) {}
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    int Handle() const { return handle_; }

private:
    int handle_;
};

}  // namespace forms
