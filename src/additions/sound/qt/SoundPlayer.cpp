#include "SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>

#include "i18n/qt/QtText.h"

namespace additions::sound {

namespace {

// What the sound server is asked to hold ahead of what plays, as the stream's whole latency:
// PulseAudio gives about a quarter of it to the device and starts the stream once half of it
// is queued. A longer one only delays every tone by what it holds, since the slots come at
// the pace they play (bench/README.md, "Sound's delay and share").
constexpr int kBufferMilliseconds = 60;
// Silence ahead of a tone that starts after silence: what is queued when each next slot
// comes, so that the device, which keeps its own share ahead, never finds the queue empty,
// nor when a frame comes a little late on its pace. Every tone of a run plays this much
// after its frame.
constexpr int kLeadMilliseconds = 30;
constexpr int kBytesPerSampleFrame = 4;

QAudioFormat Format() {
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

}  // namespace

TSoundPlayer::TSoundPlayer(std::function<bool()> playingOn) : playingOn_(std::move(playingOn)) {}

TSoundPlayer::~TSoundPlayer() {
    if (sink_) sink_->stop();
}

// Dry while a movie plays on with "Sound" on is an underrun. Otherwise it is silence on
// purpose: after a pause's, a step's or a run's fade, or "Sound" turned off. (The stream is
// not held still meanwhile: Qt's output starts a held stream again with nothing queued, and
// the sound server then drops the first samples written after it.)
void TSoundPlayer::Dry() {
    if (playingOn_()) ++underruns_;
    else Report();
}

bool TSoundPlayer::Open() {
    if (device_) return true;
    if (silent_) return false;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (!output.isNull() && output.isFormatSupported(Format())) {
        sink_ = new QAudioSink(output, Format(), this);
        sink_->setBufferSize(SlotSamples(kBufferMilliseconds) * kBytesPerSampleFrame);
        device_ = sink_->start();
        connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            if (state == QAudio::IdleState) Dry();
        });
    }
    if (device_) return true;
    silent_ = true;
    //: Said once, on the command line's error output, when "Sound" is turned on with no sound device
    std::fprintf(stderr, "geomovies: %s\n", qPrintable(i18n::QTr("Sound", "no sound device; Sound stays silent")));
    return false;
}

void TSoundPlayer::Play(const TSamples& samples) {
    if (!Open()) return;
    // After silence the device has run dry on purpose: a lead of silence first.
    if (sink_->state() != QAudio::ActiveState) {
        const QByteArray lead(SlotSamples(kLeadMilliseconds) * kBytesPerSampleFrame, '\0');
        written_ += device_->write(lead);
    }
    // The slot plays once what was handed over before it has, as Qt Multimedia counts what
    // the sound server has played, the device's own delay included.
    const double aheadMs = written_ * 1000.0 / (kSampleRate * kBytesPerSampleFrame) -
                           static_cast<double>(sink_->processedUSecs()) / 1000.0;
    written_ += device_->write(reinterpret_cast<const char*>(samples.data()),
                               static_cast<qint64>(samples.size() * sizeof(samples[0])));
    ++slots_;
    delaySumMs_ += std::max(aheadMs, 0.0);
    delayMaxMs_ = std::max(delayMaxMs_, aheadMs);
}

// For the benchmark alone (bench/SoundBench.py): where GEOMOVIES_BENCH_SOUND names a file,
// the figures so far are written into it each time the sound falls silent, not at every
// slot, so that the file's writing is no part of what a run with "Sound" on costs.
void TSoundPlayer::Report() const {
    static const QString path = qEnvironmentVariable("GEOMOVIES_BENCH_SOUND");
    if (path.isEmpty() || slots_ == 0) return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QStringLiteral("slots %1\ndelay_mean_ms %2\ndelay_max_ms %3\nunderruns %4\n")
                   .arg(slots_)
                   .arg(delaySumMs_ / slots_, 0, 'f', 1)
                   .arg(delayMaxMs_, 0, 'f', 1)
                   .arg(underruns_)
                   .toUtf8());
    file.commit();
}

}  // namespace additions::sound
