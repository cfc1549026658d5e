#pragma once
// "Sound" on the desktop: its entry in the drawing window's menu and its key S in either
// window, the corner it follows, and the player that hands each slot's samples to the sound
// device through Qt Multimedia. Where there is no device, it says so once and stays silent;
// the rest of the program goes on as ever.
#include <QObject>
#include <QString>
#include <memory>

#include "sound/SoundFollower.h"

class QAction;
class QActionGroup;
class QAudioSink;
class QIODevice;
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
    // How often the device ran dry while it played.
    int Underruns() const { return underruns_; }

private:
    void Play(const TSamples& samples);
    bool Opened();
    void Shown();
    bool PlayingOn() const;
    void Dry();
    void Report() const;

    TSoundFollower follower_;
    QAction* toggle_;
    QActionGroup* corners_;
    QAudioSink* sink_ = nullptr;
    QIODevice* device_ = nullptr;
    bool silent_ = false;
    int underruns_ = 0;
    // What the benchmark reads: the bytes handed to the device, and each slot's wait before
    // it plays, as Qt Multimedia counts what has played.
    qint64 written_ = 0;
    int slots_ = 0;
    double delaySumMs_ = 0.0;
    double delayMaxMs_ = 0.0;
};

}  // namespace additions::sound
