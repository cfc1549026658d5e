#pragma once
// The player of "Sound" on the desktop, in the program's module of sound: it hands each
// slot's samples to the sound device through Qt Multimedia, whose sink belongs to a thread of
// its own (SinkThread.h). Where there is no device, it says so once and stays silent; the rest of
// the program goes on as ever.
#include <memory>

#include "SoundOutput.h"

namespace additions::sound {

class TSinkThread;

class TSoundPlayer : public TSoundOutput {
public:
    TSoundPlayer();
    ~TSoundPlayer() override;

    bool Open() override;
    void Play(const TSamples& samples, TSlotCue cue) override;
    int Underruns() const override;

private:
    std::unique_ptr<TSinkThread> sink_;
    bool opened_ = false;
    bool silent_ = false;
};

}  // namespace additions::sound
