#pragma once
// What a forms backend provides, checked at compile time: the classes and calls that the
// program's units and the additions' cores use, and nothing of any toolkit. Each backend's
// Contract.cpp includes its FormBuilder.h, then this, and asserts Backend over its classes,
// so that a backend that lacks a call fails there, with the concept's name, and not deep in
// the program's units.
//
// A backend, in namespace forms, on its include path as <forms/...>:
//   Application.h  TApplication (a TApplicationCore), the one Application, Halt
//   Form.h         TForm: caption, visibility, bounds in outer pixels, client size
//   Button.h       TButton: Click() and OnClick, both run through Application.Dispatch
//   StaticText.h   TStaticText: SetCaption
//   TrackBar.h     TTrackBar: Position, SetPosition, Min, Max, LineSize, PageSize
//   Timer.h        TTimer (a TTimerCore): Running, TryRestart, TickAtOnce, a TWatch
//   Panel.h        TPanel; Image.h TImage: the picture's bitmap and canvas, a layer over it
//   FormBuilder.h  the build:: makers that BuildForm (BuildForm.h) calls for a design
#include <concepts>
#include <exception>
#include <functional>
#include <string>

#include "Design.h"
#include "Object.h"
#include "Picture.h"

namespace forms::contract {

template <class A, class Form>
concept ApplicationLike = requires(A app, const A capp, std::function<void()> handler, const std::exception& error) {
    app.Dispatch(handler);
    app.Run();
    app.HandleMessage();
    app.ProcessMessages();
    app.Terminate();
    { capp.Terminated() } -> std::same_as<bool>;
    { capp.MainForm() } -> std::convertible_to<Form*>;
    app.ShowException(error);
    app.OnException = [](const std::exception&) {};
    app.FreeForms();
};

template <class F>
concept FormLike = std::derived_from<F, TObject> && requires(F form, const F cform, const std::string& text) {
    { cform.Caption() } -> std::convertible_to<std::string>;
    form.SetCaption(text);
    { cform.Visible() } -> std::same_as<bool>;
    form.SetVisible(true);
    { cform.Left() } -> std::same_as<int>;
    { cform.Top() } -> std::same_as<int>;
    { cform.Width() } -> std::same_as<int>;
    { cform.Height() } -> std::same_as<int>;
    form.SetBounds(0, 0, 1, 1);
};

template <class B>
concept ButtonLike = std::derived_from<B, TObject> && requires(B button) {
    button.Click();
    button.OnClick = TNotifyEvent{};
};

template <class T>
concept StaticTextLike = std::derived_from<T, TObject> && requires(T text, const std::string& caption) {
    text.SetCaption(caption);
};

template <class T>
concept TrackBarLike = std::derived_from<T, TObject> && requires(T bar, const T cbar) {
    { cbar.Position() } -> std::same_as<int>;
    bar.SetPosition(1);
    { cbar.Min() } -> std::same_as<int>;
    { cbar.Max() } -> std::same_as<int>;
    { cbar.LineSize() } -> std::same_as<int>;
    { cbar.PageSize() } -> std::same_as<int>;
};

template <class T>
concept TimerLike = std::derived_from<T, TObject> && std::constructible_from<typename T::TWatch, T&> &&
                    !std::copy_constructible<typename T::TWatch> &&
                    requires(T timer, const T ctimer) {
    { ctimer.Running() } -> std::same_as<bool>;
    { timer.TryRestart() }
    noexcept->std::same_as<bool>;
    timer.TickAtOnce();
    timer.SetQuietWhenUnwatched(true);
    { ctimer.Interval() } -> std::same_as<int>;
    timer.SetInterval(50);
    { ctimer.Enabled() } -> std::same_as<bool>;
    timer.SetEnabled(true);
    timer.SetOnTimer(TNotifyEvent{});
};

template <class I>
concept ImageLike = std::derived_from<I, TObject> &&
    requires(I image, const I cimage, const TRect& changed, const TLayer* layer) {
    { image.Canvas() } -> std::same_as<TCanvas&>;
    { image.Bitmap() } -> std::same_as<TBitmap*>;
    { cimage.Width() } -> std::same_as<int>;
    { cimage.Height() } -> std::same_as<int>;
    image.SetLayer(layer);
    image.LayerChanged(changed);
};

// The makers a design's controls come from, for the backend's classes.
template <class Form, class Button, class StaticText, class TrackBar, class Timer, class Panel, class Image>
concept Builder = requires(Form& form, Panel& panel, Bounds bounds, const FontDesign& font,
                           const TrackBarSettings& bar) {
    build::ApplyForm(form, "", bounds, true, TColor{}, font);
    { build::MakeButton(form, bounds, "") } -> std::same_as<Button*>;
    { build::MakeStaticText(form, bounds, "", font) } -> std::same_as<StaticText*>;
    { build::MakeTrackBar(form, bounds, bar) } -> std::same_as<TrackBar*>;
    { build::MakeTimer(form, 50, true) } -> std::same_as<Timer*>;
    { build::MakePanel(form, bounds) } -> std::same_as<Panel*>;
    { build::MakeImage(panel, bounds, true) } -> std::same_as<Image*>;
    build::Show(form);
};

// The whole of a backend.
template <class App, class Form, class Button, class StaticText, class TrackBar, class Timer, class Panel, class Image>
concept Backend = ApplicationLike<App, Form> && FormLike<Form> && ButtonLike<Button> && StaticTextLike<StaticText> &&
    TrackBarLike<TrackBar> && TimerLike<Timer> && std::derived_from<Panel, TObject> && ImageLike<Image> &&
    Builder<Form, Button, StaticText, TrackBar, Timer, Panel, Image>;

// What each backend's Contract.cpp says.
#define GEOMOVIES_FORMS_BACKEND_KEEPS_THE_CONTRACT                                                                \
    static_assert(                                                                                                \
        ::forms::contract::Backend<::forms::TApplication, ::forms::TForm, ::forms::TButton, ::forms::TStaticText, \
                                   ::forms::TTrackBar, ::forms::TTimer, ::forms::TPanel, ::forms::TImage>,        \
        "this forms backend does not provide what forms/Contract.h asks")

}  // namespace forms::contract
