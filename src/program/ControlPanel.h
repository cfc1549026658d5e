#pragma once
// The control panel: the buttons that start the scenes and end the program, the speed
// slider, and the timer that paces the movies' frames.
#include <functional>

#include "forms/Design.h"
#include "MovieFrame.h"
#include "MoviePause.h"

// The toolkit-bound forms headers come through the include path: the desktop build and
// the browser build each put their own backend there.
#include <forms/Form.h>

namespace picture {
class TBitmap;
}  // namespace picture
namespace forms {
class TButton;
class TStaticText;
class TTrackBar;
class TTimer;
}  // namespace forms

// The frame interval is the slider's position times this: 50 ms at "max", 500 ms at "min".
constexpr int kMillisecondsPerSliderStep = 50;

class TControl_Panel : public forms::TForm {
public:
    using TObject = forms::TObject;

    forms::TButton* Button1 = nullptr;
    forms::TButton* Button2 = nullptr;
    forms::TButton* Button3 = nullptr;
    forms::TStaticText* StaticText9 = nullptr;
    forms::TStaticText* StaticText10 = nullptr;
    forms::TTrackBar* TrackBar1 = nullptr;
    forms::TStaticText* StaticText1 = nullptr;
    forms::TStaticText* StaticText2 = nullptr;
    forms::TStaticText* StaticText3 = nullptr;
    forms::TTimer* Timer1 = nullptr;

    void Construct_Of_Triangle(TObject* Sender);
    void Movies(TObject* Sender);
    void Finish(TObject* Sender);
    void SetDrawCaption(TObject* Sender);
    void Timer1Timer(TObject* Sender);

    // Holds the movies still while paused; the waits ask it at every tick.
    TMoviePause Pause;
    // Told of every frame the movies draw, right after the drawing and before its wait.
    TFrameObserver OnFrame;
    // Told whenever a wait ends at a tick, with the picture it showed: after a pause held
    // it, once the resume or the step lets it end; never for a tick that a pause holds.
    std::function<void(const picture::TBitmap& picture)> OnWaitEnded;

    void Create();
    static const forms::FormDesign<TControl_Panel>& Design();
};

extern TControl_Panel* Control_Panel;

// Raised by every timer tick; lowered and read only by WaitTick.
extern bool TickFlag;

// Handles window messages until the next timer tick, so that both windows stay responsive
// and every button works while a movie plays. Between messages it sleeps. While the movies
// are paused a tick ends the wait only as a step allows.
void WaitTick();
