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

#include "forms/BuildForm.h"
