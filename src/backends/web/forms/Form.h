#pragma once
// A top-level window on the page: a title bar with the caption and a close box over the
// client area. Its Width and Height are the outer size, the client size plus the same frame
// allowance as on the desktop, so that the picture is the same.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Control.h"
#include "Page.h"
#include "forms/Object.h"

namespace forms {

struct TFrameAllowance {
    int width, height;
};
constexpr TFrameAllowance kFrameAllowance{8, 27};

class TForm : public TControl, public TObject {
public:
    TForm();
    ~TForm() override;

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int ClientWidth() const { return width_ - kFrameAllowance.width; }
    int ClientHeight() const { return height_ - kFrameAllowance.height; }
    void SetBounds(int left, int top, int width, int height);

    // A key the page passes on while the focus is in this window.
    std::function<void(page::TKey key)> OnKey;

    // Takes a control the form made: it goes with the form.
    template <class C>
    C* Own(std::unique_ptr<C> control) {
        C* raw = control.get();
        owned_.push_back(std::move(control));
        return raw;
    }

private:
    std::string caption_;
    bool visible_ = false;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::vector<std::unique_ptr<TObject>> owned_;  // freed before the window goes
};

// The keys take says it takes, before whoever took the window's keys until now: each of the
// page's additions adds its own keys to the window's this way.
inline void TakeKeysFirst(TForm& form, std::function<bool(page::TKey key)> take) {
    form.OnKey = [take = std::move(take), others = std::move(form.OnKey)](page::TKey key) {
        if (!take(key) && others) others(key);
    };
}

}  // namespace forms
