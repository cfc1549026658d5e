#pragma once
// "Sound" on the desktop: its entry in the drawing window's menu and its key S in either
// window, and the corner it follows. What plays the samples, the sound device through Qt
// Multimedia, comes from the program's module of sound the first time "Sound" is turned on
// (SoundModule.h); where it cannot be had, or there is no device, it says so once and stays
// silent, and the rest of the program goes on as ever.
#include <QObject>
#include <memory>

#include "SoundOutput.h"
#include "sound/SoundFollower.h"

class QAction;
class QActionGroup;
class QMenu;
class TControl_Panel;
class TDraw2D;

namespace additions::sound {

class TDesktopSound : public QObject {
public:
    TDesktopSound(TDraw2D& window, TControl_Panel& panel);
    ~TDesktopSound() override;

    TSoundFollower& Follower() { return follower_; }
    // The entries, after the others: "Sound" and the corner it follows.
    void AddTo(QMenu& menu);
    // How often the device ran dry while it was to play on.
    int Underruns() const { return output_ ? output_->Underruns() : 0; }

private:
    void Shown();
    TSlotCue Cue() const;
    TSoundOutput* Output();

    TSoundFollower follower_;
    QAction* toggle_;
    QActionGroup* corners_;
    std::unique_ptr<TSoundOutput> output_;
    bool loaded_ = false;
};

}  // namespace additions::sound
