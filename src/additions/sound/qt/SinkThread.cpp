#include "SinkThread.h"

#include <QAudioSink>
#include <QSaveFile>
#include <algorithm>

#include "sound/Scale.h"

namespace additions::sound {

TSinkThread::TSinkThread(const QAudioDevice& device, const QAudioFormat& format, int bufferBytes)
    : device_(device), format_(format), bufferBytes_(bufferBytes) {
    // Its name, as the system shows it beside the program's own thread and the sound client's.
    setObjectName(QStringLiteral("sound"));
}

TSinkThread::~TSinkThread() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    woken_.notify_one();
    wait();
}

bool TSinkThread::Open() {
    start();
    std::unique_lock lock(mutex_);
    woken_.wait(lock, [this] { return opened_.has_value(); });
    return *opened_;
}

// The sink is made, started and stopped here, so that it and its tick belong to this
// thread, which otherwise only waits for the end.
void TSinkThread::run() {
    QAudioSink sink(device_, format_);
    sink.setBufferSize(bufferBytes_);
    QIODevice* io = sink.start();
    {
        const std::lock_guard lock(mutex_);
        sink_ = &sink;
        io_ = io;
        opened_ = io != nullptr;
    }
    woken_.notify_all();
    if (!io) return;
    std::unique_lock lock(mutex_);
    woken_.wait(lock, [this] { return ending_; });
    sink.stop();
}

void TSinkThread::Write(const QByteArray& bytes, int leadBytes, bool silenceFollows) {
    // Silent, the device has run dry since the last slot: on purpose after a fade, else an
    // underrun. Either way a lead of silence goes first. (The stream is not held still
    // while silent: Qt's output starts a held stream again with nothing queued, and the
    // sound server then drops the first samples written after it.)
    if (sink_->state() != QAudio::ActiveState) {
        if (goesOn_) ++underruns_;
        written_ += io_->write(QByteArray(leadBytes, '\0'));
    }
    // The slot plays once what was written before it has, as Qt Multimedia counts what the
    // sound server has played, the device's own delay included.
    const double aheadMs = written_ * 1000.0 / (kSampleRate * kBytesPerSampleFrame) -
                           static_cast<double>(sink_->processedUSecs()) / 1000.0;
    written_ += io_->write(bytes);
    ++slotCount_;
    delaySumMs_ += std::max(aheadMs, 0.0);
    delayMaxMs_ = std::max(delayMaxMs_, aheadMs);
    goesOn_ = !silenceFollows;
    if (silenceFollows) Report();
}

// For the benchmark alone (bench/SoundBench.py): where GEOMOVIES_BENCH_SOUND names a file,
// the figures so far are written into it each time the sound is to fall silent, not at
// every slot, so that the file's writing is no part of what a run with "Sound" on costs.
void TSinkThread::Report() const {
    static const QString path = qEnvironmentVariable("GEOMOVIES_BENCH_SOUND");
    if (path.isEmpty() || slotCount_ == 0) return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QStringLiteral("slots %1\ndelay_mean_ms %2\ndelay_max_ms %3\nunderruns %4\n")
                   .arg(slotCount_)
                   .arg(delaySumMs_ / slotCount_, 0, 'f', 1)
                   .arg(delayMaxMs_, 0, 'f', 1)
                   .arg(underruns_)
                   .toUtf8());
    file.commit();
}

}  // namespace additions::sound
