#pragma once
// The sound device's own thread, in the program's module of sound: it owns Qt Multimedia's
// sink, writes each slot handed to it and otherwise sleeps on its queue. It never runs Qt's
// event loop, so the sink's own tick (every 20 ms from the stream's opening, which in push
// mode does nothing but mark the device idle) wakes neither it nor the program's thread:
// the program wakes once a frame, as without "Sound". It notes for itself where the device
// fell silent before a slot that was meant to follow without a break (an underrun), and each
// slot's wait behind what it had been handed before.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

class QAudioSink;
class QIODevice;

namespace additions::sound {

class TSinkThread : public QThread {
public:
    // A slot's bytes, the silence to put before them where the device has fallen silent,
    // and whether silence follows them on purpose.
    struct TSlot {
        QByteArray bytes;
        int leadBytes = 0;
        bool silenceFollows = false;
    };

    TSinkThread(const QAudioDevice& device, const QAudioFormat& format, int bufferBytes);
    // The sink stopped in its own thread, the thread ended.
    ~TSinkThread() override;

    // Starts the thread and waits until its sink is open; false where it cannot be opened.
    bool Open();
    void Hand(TSlot slot);
    int Underruns() const { return underruns_.load(std::memory_order_relaxed); }

protected:
    void run() override;

private:
    void Write(QAudioSink& sink, QIODevice& device, const TSlot& slot);
    void Report() const;

    const QAudioDevice device_;
    const QAudioFormat format_;
    const int bufferBytes_;
    std::mutex mutex_;
    std::condition_variable woken_;
    std::deque<TSlot> slots_;
    std::optional<bool> opened_;
    bool ending_ = false;
    std::atomic<int> underruns_ = 0;
    // The sink's thread alone: whether the last slot written was meant to be followed
    // without a break, and what the benchmark reads (the bytes written, each slot's wait
    // before it plays, as Qt Multimedia counts what has played).
    bool goesOn_ = false;
    qint64 written_ = 0;
    int slotCount_ = 0;
    double delaySumMs_ = 0.0;
    double delayMaxMs_ = 0.0;
};

}  // namespace additions::sound
