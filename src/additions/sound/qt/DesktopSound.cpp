#include "DesktopSound.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "SoundModule.h"
#include "i18n/qt/QtText.h"
#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"

#include <forms/Timer.h>
#include <forms/TrackBar.h>
#include <forms/WindowAction.h>

namespace additions::sound {

namespace {

QAction* ToggleKey(QWidget& window, const QString& text) { return forms::AddWindowAction(window, text, {Qt::Key_S}); }

// A frame's time at the slider's pace, which the run's timer takes at each tick.
int PaceMs() { return Control_Panel ? Control_Panel->TrackBar1->Position() * kMillisecondsPerSliderStep : 50; }

}  // namespace

TDesktopSound::TDesktopSound(TDraw2D& window, TControl_Panel& panel)
    : QObject(&window),
      follower_(
          window, [] { return Control_Panel ? &Control_Panel->Pause : nullptr; }, PaceMs),
      //: The drawing window's menu: hear the followed corner of every frame, on or off
      toggle_(ToggleKey(window, i18n::QTr("Menu", "Sound"))),
      corners_(new QActionGroup(this)) {
    toggle_->setCheckable(true);
    connect(toggle_, &QAction::triggered, this, [this](bool on) { follower_.SetOn(on); });
    connect(ToggleKey(panel, toggle_->text()), &QAction::triggered, this, [this] { follower_.Toggle(); });
    for (int c = 0; c < 3; ++c) {
        //: The drawing window's menu: which corner of the triangle "Sound" follows; %1 is A, B or C
        QAction* corner =
            corners_->addAction(i18n::QTr("Menu", "Sound Follows Corner %1").arg(QLatin1String(kCornerNames[c])));
        corner->setCheckable(true);
        corner->setChecked(c == 0);
        connect(corner, &QAction::triggered, this, [this, c] { follower_.Follow(static_cast<TCorner>(c)); });
    }
    follower_.OnSamples = [this](const TSamples& samples) {
        if (TSoundOutput* output = Output()) output->Play(samples, Cue());
    };
    follower_.OnChange = [this] { Shown(); };
}

TDesktopSound::~TDesktopSound() = default;

void TDesktopSound::AddTo(QMenu& menu) {
    menu.addAction(toggle_);
    menu.addActions(corners_->actions());
}

void TDesktopSound::Shown() {
    toggle_->setChecked(follower_.On());
    corners_->actions().at(static_cast<int>(follower_.Corner()))->setChecked(true);
    // The device is opened as "Sound" is turned on, before its first tone, so that the sound
    // server has settled on the stream's short delay by then: a server that was idle may
    // hold a new stream's first samples behind its own long idle buffer, and every tone of
    // the run after them would wait as long. A program that never turns "Sound" on never
    // loads the module of sound nor touches the device.
    if (follower_.On()) Output();
}

// The next slot comes with the next frame, at the run's next tick while a movie plays on.
TSlotCue TDesktopSound::Cue() const {
    TSlotCue cue;
    cue.silenceFollows = !follower_.Sounding();
    const bool playingOn = Control_Panel && Control_Panel->Pause.PlayingOn();
    if (playingOn && Control_Panel->Timer1->Running())
        cue.nextSlotInMs =
            static_cast<int>(Control_Panel->Timer1->UntilNextTick(std::chrono::milliseconds(PaceMs())).count());
    return cue;
}

// The player, loaded with its module the first time it is asked for, its device opened; none
// where either cannot be had.
TSoundOutput* TDesktopSound::Output() {
    if (!loaded_) {
        loaded_ = true;
        output_ = LoadSoundOutput();
    }
    return output_ && output_->Open() ? output_.get() : nullptr;
}

}  // namespace additions::sound
