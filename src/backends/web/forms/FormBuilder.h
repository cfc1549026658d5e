#pragma once
// The page's makers of a form's parts from its design; BuildForm puts them together.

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
