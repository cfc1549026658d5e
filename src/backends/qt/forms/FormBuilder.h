#pragma once
// The Qt makers of a form's parts from its design; BuildForm puts them together.
#include <QIcon>

#include "Application.h"
#include "Button.h"
#include "Panel.h"
#include "StaticText.h"
#include "TrackBar.h"
#include "forms/Design.h"
#include "Image.h"
#include "Timer.h"

namespace forms {

namespace build {
// Also gives the form the application's icon, once it has shown.
void ApplyForm(TForm& form, const char* caption, Bounds bounds, bool useColor, TColor color,
               const FontDesign& font);
TButton* MakeButton(QWidget& parent, Bounds bounds, const char* caption);
TStaticText* MakeStaticText(QWidget& parent, Bounds bounds, const char* caption, const FontDesign& font);
TTrackBar* MakeTrackBar(QWidget& parent, Bounds bounds, const TrackBarSettings& settings);
TTimer* MakeTimer(QObject& owner, int interval, bool enabled);
TPanel* MakePanel(QWidget& parent, Bounds bounds);
TImage* MakeImage(QWidget& parent, Bounds bounds, bool autoSize);
void Show(TForm& form);
// The icon is drawn and handed to the window system once the window has been shown: the
// window manager takes it whenever it comes, and the window is not held up for it.
void GiveIconOnceShown(TForm& form, QIcon (*icon)());
}  // namespace build

}  // namespace forms

#include "forms/BuildForm.h"
