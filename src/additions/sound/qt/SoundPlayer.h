#pragma once
// The player of "Sound" on the desktop, in the program's module of sound: it hands each
// slot's samples to the sound device through Qt Multimedia. Where there is no device, it
// says so once and stays silent; the rest of the program goes on as ever.
#include <QObject>
#include <functional>

#include "SoundOutput.h"

class QAudioSink;
class QIODevice;

namespace additions::sound {

class TSoundPlayer : public QObject, public TSoundOutput {
public:
    explicit TSoundPlayer(std::function<bool()> playingOn);
    ~TSoundPlayer() override;

    bool Open() override;
    void Play(const TSamples& samples) override;
    int Underruns() const override { return underruns_; }

private:
    void Dry();
    void Report() const;

    std::function<bool()> playingOn_;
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
