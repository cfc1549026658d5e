#pragma once
// The Qt makers of a form's parts from its design; BuildForm puts them together.
//
// The Qt backend, against forms/Contract.h (checked in Contract.cpp):
//  [x] TApplication on QApplication: HandleMessage waits in Qt's loop, ShowError a message box
//  [x] TForm a QWidget: bounds in outer pixels, the frame allowed for; a close box hides it,
//      the main window's ends the loop
//  [x] TButton a QPushButton: Click() and a user's click run OnClick through Dispatch
//  [x] TStaticText a QLabel; TTrackBar a QSlider, its marks drawn by TrackBarStyle
//  [x] TTimer on QObject's timers, asleep while nobody waits on it (TWatch)
//  [x] TImage: the picture's bitmap painted straight into its X11 window (x11/), a layer
//      laid over it where one is set
//  [x] the zoom (Zoom.h) and the designs' offset scale and place every form alike#include <QIcon>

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
// The icon is drawn and handed to the window system once the window has been shown: the
// window manager takes it whenever it comes, and the window is not held up for it.
void GiveIconOnceShown(TForm& form, QIcon (*icon)());
}  // namespace build

}  // namespace forms

#include "forms/BuildForm.h"
