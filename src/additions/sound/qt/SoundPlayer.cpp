#include "SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>
#include <algorithm>
#include <cstdio>

#include "SinkThread.h"
#include "i18n/qt/QtText.h"

namespace additions::sound {

namespace {

// What the sound server is asked to hold ahead of what plays, as the stream's whole latency:
// PulseAudio gives about a quarter of it to the device and starts the stream once half of it
// is queued. A longer one only delays every tone by what it holds, since the slots come at
// the pace they play (bench/README.md, "Sound's delay and share").
constexpr int kBufferMilliseconds = 60;
// What must still be queued when the next slot comes, so that the device, which keeps its
// own share ahead, never finds the queue empty, nor when a frame comes a little late on its
// pace. A tone after silence gets a lead of silence that leaves this much when the next
// slot is due; every tone of the run after it plays about this much after its frame.
constexpr int kQueuedAtNextSlotMs = 30;
// The least lead: the sound server passes over the first few milliseconds that a stream
// gets after silence (6-11 ms measured), which must be silence, not the tone.
constexpr int kLeastLeadMs = 20;
constexpr int kBytesPerSampleFrame = TSinkThread::kBytesPerSampleFrame;

QAudioFormat Format() {
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// The silence before a tone after silence. What of its own samples is still to play when
// the next slot comes counts towards what must be queued then: the run's first frame, drawn
// at the click, is followed at the timer's next tick, 0 to a whole frame later. Where no
// next slot is due, or it is not known when, the whole lead.
int LeadMilliseconds(int slotMs, TSlotCue cue) {
    if (cue.silenceFollows || cue.nextSlotInMs < 0) return kQueuedAtNextSlotMs;
    const int stillToPlay = std::max(slotMs - cue.nextSlotInMs, 0);
    return std::clamp(kQueuedAtNextSlotMs - stillToPlay, kLeastLeadMs, kQueuedAtNextSlotMs);
}

}  // namespace

TSoundPlayer::TSoundPlayer() = default;

TSoundPlayer::~TSoundPlayer() = default;

bool TSoundPlayer::Open() {
    if (opened_) return true;
    if (silent_) return false;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (!output.isNull() && output.isFormatSupported(Format())) {
        sink_ =
            std::make_unique<TSinkThread>(output, Format(), SlotSamples(kBufferMilliseconds) * kBytesPerSampleFrame);
        opened_ = sink_->Open();
        if (!opened_) sink_.reset();
    }
    if (opened_) return true;
    silent_ = true;
    //: Said once, on the command line's error output, when "Sound" is turned on with no sound device
    std::fprintf(stderr, "geomovies: %s\n", qPrintable(i18n::QTr("Sound", "no sound device; Sound stays silent")));
    return false;
}

void TSoundPlayer::Play(const TSamples& samples, TSlotCue cue) {
    if (!Open()) return;
    const int sampleFrames = static_cast<int>(samples.size() / 2);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(samples.data()),
                                                     static_cast<qsizetype>(samples.size() * sizeof(samples[0])));
    const int leadMs = LeadMilliseconds(sampleFrames * 1000 / kSampleRate, cue);
    sink_->Write(bytes, SlotSamples(leadMs) * kBytesPerSampleFrame, cue.silenceFollows);
}

int TSoundPlayer::Underruns() const { return sink_ ? sink_->Underruns() : 0; }

}  // namespace additions::sound
