#pragma once
// The page's makers of a form's parts from its design; BuildForm puts them together.
//
// The page's backend, against forms/Contract.h (checked in Contract.cpp):
//  [x] TApplication on the page's events (Page.h): HandleMessage waits for one, under
//      Asyncify in the browser; ShowError the page's error box
//  [x] TForm a window of the page's own; its outer size as the desktop's, frame included
//  [x] TButton the page's <button>: Click() and a user's click run OnClick through Dispatch
//  [x] TStaticText an element's text; TTrackBar an <input type="range">
//  [x] TTimer on the page's timers; a TWatch costs nothing, since the page sleeps by itself
//  [x] TImage: the picture's bitmap put into a <canvas> by its changed tiles, with the layer
//  [x] the same program on a page nobody sees (page/HeadlessPage.cpp), for the recorder's
//      worker and the native tests
#include "Application.h"
#include "Button.h"
#include "Form.h"
#include "Image.h"
#include "Panel.h"
#include "StaticText.h"
#include "Timer.h"
#include "TrackBar.h"
#include "forms/Design.h"

namespace forms {

namespace build {
// Each control a form makes belongs to it and goes with it.
void ApplyForm(TForm& form, const char* caption, Bounds bounds, bool useColor, TColor color, const FontDesign& font);
TButton* MakeButton(TForm& form, Bounds bounds, const char* caption);
TStaticText* MakeStaticText(TForm& form, Bounds bounds, const char* caption, const FontDesign& font);
TTrackBar* MakeTrackBar(TForm& form, Bounds bounds, const TrackBarSettings& settings);
TTimer* MakeTimer(TForm& form, int interval, bool enabled);
TPanel* MakePanel(TForm& form, Bounds bounds);
TImage* MakeImage(TPanel& parent, Bounds bounds, bool autoSize);
void Show(TForm& form);
}  // namespace build

}  // namespace forms

#include "forms/BuildForm.h"
