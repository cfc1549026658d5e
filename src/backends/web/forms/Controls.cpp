// The plain controls: buttons, static texts, the slider, panels, and how a design makes them.
#include <algorithm>

#include "Page.h"
#include "FormBuilder.h"

namespace forms {

TButton::TButton(int handle) : TControl(handle) {
    // The listener holds a bare this, which stays right because a TControl cannot be copied. Kind
    // and value are ignored: whatever arrives for this handle counts as a click.
    Application.Listen(handle, [this](page::TEventKind, int) { Click(); });
}

void TButton::Click() {
    // A click from the page is already inside DispatchQueued's Dispatch and nests a second one
    // here; for a Click the program calls itself, this one does the work.
    Application.Dispatch([this] {
        if (OnClick) OnClick(this);
    });
}

TButton::~TButton() = default;

void TStaticText::SetCaption(const std::string& caption) { page::SetText(Handle(), caption); }

TTrackBar::TTrackBar(int handle, const TrackBarSettings& settings)
    : TControl(handle), settings_(settings), position_(settings.position) {
    page::SetSlider(handle, settings.min, settings.max, settings.position, settings.pageSize);
    Application.Listen(handle, [this](page::TEventKind, int value) {
        // The page's slider has already moved, so nothing is sent back. With a range of 0 to 100,
        // a value of 120 is kept as 100; std::clamp needs min to be no greater than max.
        position_ = std::clamp(value, settings_.min, settings_.max);
        if (OnChange) OnChange(this);
    });
}

TTrackBar::~TTrackBar() = default;

void TTrackBar::SetPosition(int position) {
    position_ = std::clamp(position, settings_.min, settings_.max);
    page::SetSliderPosition(Handle(), position_);
    // Runs even when the position is the same as before, and without Dispatch, so an exception
    // reaches the caller. A handler that sets the position again needs a condition, or it recurses
    // without end.
    if (OnChange) OnChange(this);
}

namespace build {

namespace {
int MakeElement(page::TKind kind, const TControl& parent, Bounds b, const char* text = "") {
    return page::Make(kind, parent.Handle(), b.left, b.top, b.width, b.height, text);
}
}  // namespace

void ApplyForm(TForm& form, const char* caption, Bounds bounds, bool, TColor, const FontDesign&) {
    // These are outer sizes: 300 x 200 leaves a client area of 292 x 173.
    form.SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
    form.SetCaption(caption);
}

TButton* MakeButton(TForm& form, Bounds bounds, const char* caption) {
    return form.Own(std::make_unique<TButton>(MakeElement(page::TKind::Button, form, bounds, caption)));
}

TStaticText* MakeStaticText(TForm& form, Bounds bounds, const char* caption, const FontDesign& font) {
    auto text = std::make_unique<TStaticText>(MakeElement(page::TKind::StaticText, form, bounds, caption));
    // The page takes a plain pixel height, so the sign is dropped: -13 and 13 both give 13. This
    // must come before the move below, which empties text.
    page::SetFont(text->Handle(), font.height < 0 ? -font.height : font.height);
    return form.Own(std::move(text));
}

TTrackBar* MakeTrackBar(TForm& form, Bounds bounds, const TrackBarSettings& settings) {
    return form.Own(std::make_unique<TTrackBar>(MakeElement(page::TKind::Slider, form, bounds), settings));
}

TTimer* MakeTimer(TForm& form, int interval, bool enabled) {
    auto timer = std::make_unique<TTimer>();
    timer->SetEnabled(enabled);
    timer->SetInterval(interval);
    return form.Own(std::move(timer));
}

TPanel* MakePanel(TForm& form, Bounds bounds) {
    return form.Own(std::make_unique<TPanel>(MakeElement(page::TKind::Panel, form, bounds), form));
}

TImage* MakeImage(TPanel& parent, Bounds bounds, bool autoSize) {
    auto image =
        std::make_unique<TImage>(MakeElement(page::TKind::Canvas, parent, bounds), bounds.width, bounds.height);
    image->AutoSize = autoSize;
    // The canvas element sits in the panel, but the form owns the object, so the returned pointer
    // lasts as long as the form keeps it.
    return parent.Form().Own(std::move(image));
}

// The page gives the shown window's first control the focus.
void Show(TForm& form) { form.SetVisible(true); }

}  // namespace build

}  // namespace forms
