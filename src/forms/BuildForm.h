#pragma once
// How a design becomes a form, the same for every backend: geometry, caption, colour and
// font, then the controls in their order with their handlers bound, then the creation
// handler, then the form is shown. Each backend defines the build:: makers declared here;
// its FormBuilder.h declares its Application and its classes, then includes this.
#include <type_traits>
#include <variant>

#include "Design.h"

namespace forms {

class TButton;
class TForm;
class TImage;
class TPanel;
class TStaticText;
class TTimer;
class TTrackBar;

// What a design's parts are made with, by each backend. Each control a form makes belongs
// to it and goes with it.
namespace build {
void ApplyForm(TForm& form, const char* caption, Bounds bounds, bool useColor, TColor color, const FontDesign& font);
TButton* MakeButton(TForm& form, Bounds bounds, const char* caption);
TStaticText* MakeStaticText(TForm& form, Bounds bounds, const char* caption, const FontDesign& font);
TTrackBar* MakeTrackBar(TForm& form, Bounds bounds, const TrackBarSettings& settings);
TTimer* MakeTimer(TForm& form, int interval, bool enabled);
TPanel* MakePanel(TForm& form, Bounds bounds);
TImage* MakeImage(TPanel& parent, Bounds bounds, bool autoSize);
void Show(TForm& form);
}  // namespace build

template <class F>
TNotifyEvent Bind(F& form, Handler<F> handler) {
    if (!handler) return {};
    return [&form, handler](TObject* sender) { (form.*handler)(sender); };
}

template <class F>
void BuildForm(F& form, const FormDesign<F>& design) {
    build::ApplyForm(form, design.caption, design.bounds, design.useColor, design.color, design.font);
    for (const ControlDesign<F>& control : design.controls) {
        std::visit(
            [&form](const auto& c) {
                using D = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<D, ButtonDesign<F>>) {
                    auto* button = build::MakeButton(form, c.bounds, c.caption);
                    button->OnClick = Bind(form, c.onClick);
                    form.*c.field = button;
                } else if constexpr (std::is_same_v<D, StaticTextDesign<F>>) {
                    form.*c.field = build::MakeStaticText(form, c.bounds, c.caption, c.font);
                } else if constexpr (std::is_same_v<D, TrackBarDesign<F>>) {
                    form.*c.field = build::MakeTrackBar(form, c.bounds, c.settings);
                } else if constexpr (std::is_same_v<D, TimerDesign<F>>) {
                    auto* timer = build::MakeTimer(form, c.interval, c.enabled);
                    form.*c.field = timer;
                    // Binding the handler starts the timer.
                    Application.Dispatch([&] { timer->SetOnTimer(Bind(form, c.onTimer)); });
                } else if constexpr (std::is_same_v<D, PanelDesign<F>>) {
                    form.*c.field = build::MakePanel(form, c.bounds);
                } else if constexpr (std::is_same_v<D, ImageDesign<F>>) {
                    form.*c.field = build::MakeImage(*(form.*c.parent), c.bounds, c.autoSize);
                }
            },
            control);
    }
    if (design.onCreate) Application.Dispatch([&] { (form.*design.onCreate)(&form); });
    if (design.visible) build::Show(form);
}

}  // namespace forms
