#include "DesktopSound.h"

#include <QAction>
#include <QActionGroup>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QMenu>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>

#include "i18n/qt/QtText.h"
#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"

#include <forms/TrackBar.h>
#include <forms/WindowAction.h>

namespace additions::sound {

namespace {

// Silence ahead of a tone that starts after silence, so that a frame a little late on its
// pace finds the device still playing: the device's own delay comes on top.
constexpr int kLeadMilliseconds = 20;
constexpr const char* kCornerNames[] = {"A", "B", "C"};

QAudioFormat Format() {
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QAction* ToggleKey(QWidget& window, const QString& text) { return forms::AddWindowAction(window, text, {Qt::Key_S}); }

}  // namespace

TDesktopSound::TDesktopSound(TDraw2D& window, TControl_Panel& panel)
    : QObject(&window),
      follower_(
          window, [] { return Control_Panel ? &Control_Panel->Pause : nullptr; },
          [] { return Control_Panel ? Control_Panel->TrackBar1->Position() * kMillisecondsPerSliderStep : 50; }),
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
    follower_.OnSamples = [this](const TSamples& samples) { Play(samples); };
    follower_.OnChange = [this] { Shown(); };
}

TDesktopSound::~TDesktopSound() {
    if (sink_) sink_->stop();
}

void TDesktopSound::AddTo(QMenu& menu) {
    menu.addAction(toggle_);
    menu.addActions(corners_->actions());
}

void TDesktopSound::Shown() {
    toggle_->setChecked(follower_.On());
    corners_->actions().at(static_cast<int>(follower_.Corner()))->setChecked(true);
}

// The device is opened when the first tone is to play, so a program that never turns
// "Sound" on never touches it.
bool TDesktopSound::Opened() {
    if (device_) return true;
    if (silent_) return false;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (!output.isNull() && output.isFormatSupported(Format())) {
        sink_ = new QAudioSink(output, Format(), this);
        sink_->setBufferSize(kSampleRate * 4);
        device_ = sink_->start();
        // Dry while a movie plays on is an underrun; after a pause's or a step's fade it is
        // silence on purpose.
        connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            const bool playingOn = Control_Panel && Control_Panel->Pause.Playing() && !Control_Panel->Pause.Paused();
            if (state == QAudio::IdleState && sink_->error() == QAudio::UnderrunError && playingOn) ++underruns_;
        });
    }
    if (device_) return true;
    silent_ = true;
    //: Said once, on the command line's error output, when "Sound" is turned on with no sound device
    std::fprintf(stderr, "geomovies: %s\n", qPrintable(i18n::QTr("Sound", "no sound device; Sound stays silent")));
    return false;
}

void TDesktopSound::Play(const TSamples& samples) {
    if (!Opened()) return;
    // After silence the device has run dry on purpose: a lead of silence first.
    if (sink_->state() != QAudio::ActiveState) {
        const QByteArray lead(SlotSamples(kLeadMilliseconds) * 4, '\0');
        written_ += device_->write(lead);
    }
    // The slot plays once what was handed over before it has: the sound server's own delay
    // comes on top.
    const double aheadMs = written_ * 1000.0 / (kSampleRate * 4) - sink_->processedUSecs() / 1000.0;
    written_ += device_->write(reinterpret_cast<const char*>(samples.data()), static_cast<qint64>(samples.size() * 2));
    Report(std::max(aheadMs, 0.0));
}

// For the benchmark alone (bench/SoundBench.py): where GEOMOVIES_BENCH_SOUND names a file,
// the figures so far are written into it after every slot.
void TDesktopSound::Report(double delayMs) {
    static const QString path = qEnvironmentVariable("GEOMOVIES_BENCH_SOUND");
    if (path.isEmpty()) return;
    ++slots_;
    delaySumMs_ += delayMs;
    delayMaxMs_ = std::max(delayMaxMs_, delayMs);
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
