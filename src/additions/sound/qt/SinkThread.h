#pragma once
// The thread that Qt Multimedia's sink belongs to, in the program's module of sound. The sink
// ticks every 20 ms from the stream's opening, in its own thread's event loop; in push mode
// the tick does nothing but mark the device idle, which the sound server's callbacks do as
// well. This thread makes the sink, starts it, then sleeps until the end and never runs an
// event loop, so the tick never comes and wakes nobody. The program's thread writes each
// slot into the sink's device itself (Qt's PulseAudio output writes under the sound
// client's own lock, as it does from the sink's thread): no thread wakes for a slot but the
// sound client's. It notes where the device fell silent before a slot that was meant to
// follow without a break (an underrun), and each slot's wait behind what was written before.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QThread>
#include <condition_variable>
#include <mutex>
#include <optional>

class QAudioSink;
class QIODevice;

namespace additions::sound {

class TSinkThread : public QThread {
public:
    // 16-bit stereo.
    static constexpr int kBytesPerSampleFrame = 4;

    TSinkThread(const QAudioDevice& device, const QAudioFormat& format, int bufferBytes);
    // The sink stopped in its own thread, the thread ended.
    ~TSinkThread() override;

    // Starts the thread and waits until its sink is open; false where it cannot be opened.
    bool Open();
    // A slot's bytes, after leadBytes of silence where the device has fallen silent;
    // silenceFollows where silence follows them on purpose.
    void Write(const QByteArray& bytes, int leadBytes, bool silenceFollows);
    int Underruns() const { return underruns_; }

protected:
    void run() override;

private:
    void Report() const;

    const QAudioDevice device_;
    const QAudioFormat format_;
    const int bufferBytes_;
    std::mutex mutex_;
    std::condition_variable woken_;
    std::optional<bool> opened_;
    bool ending_ = false;
    QAudioSink* sink_ = nullptr;
    QIODevice* io_ = nullptr;
    // Whether the last slot written was meant to be followed without a break; and what the
    // benchmark reads: the bytes written, each slot's wait before it plays, as Qt
    // Multimedia counts what has played.
    bool goesOn_ = false;
    int underruns_ = 0;
    qint64 written_ = 0;
    int slotCount_ = 0;
    double delaySumMs_ = 0.0;
    double delayMaxMs_ = 0.0;
};

}  // namespace additions::sound
