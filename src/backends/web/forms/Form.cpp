/*
 * Ties windows and controls to their page elements by handle. A form's constructor makes its
 * window and listens on it: keys go to OnKey, any other event is a close request. The setters keep
 * a copy and pass the value on.
 */
#include "Form.h"

#include "Page.h"
#include "Application.h"

namespace forms {

TControl::~TControl() {
    Application.StopListening(handle_);
    page::Remove(handle_);
}

TForm::TForm() : TControl(page::Make(page::TKind::Window, 0, 0, 0, 0, 0, "")) {
    Application.Listen(Handle(), [this](page::TEventKind kind, int value) {
        if (kind == page::TEventKind::Key) {
            if (OnKey) OnKey(static_cast<page::TKey>(value));
            return;
        }
        bool hideIt = true;
        Application.FormCloseRequested(*this, hideIt);
        if (hideIt) SetVisible(false);
    });
}

// The owned controls go while the window's element still exists; the base destructor removes that
// afterwards.
TForm::~TForm() { owned_.clear(); }

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    page::SetText(Handle(), caption);
}

void TForm::SetVisible(bool visible) {
    visible_ = visible;
    page::SetVisible(Handle(), visible);
}

void TForm::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    page::SetBounds(Handle(), left, top, width, height);
}

}  // namespace forms
