#include "MoviesRecorder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QWidget>
#include <utility>

#include "i18n/qt/QtText.h"

namespace additions::exporting {

namespace {

// A recording that takes longer than this shows its progress.
constexpr int kProgressAfterMs = 400;
// When the window goes away during a recording, the file is let finish rather than cut.
constexpr int kRecordingGraceMs = 30000;

}  // namespace

TMoviesRecorder::TMoviesRecorder(QWidget& window)
    : QObject(&window), Program(QCoreApplication::applicationFilePath()), window_(window) {
    connect(&process_, &QProcess::finished, this, [this] { Finished(true); });
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) Finished(false);
    });
}

TMoviesRecorder::~TMoviesRecorder() {
    if (Recording()) process_.waitForFinished(kRecordingGraceMs);
}

void TMoviesRecorder::Record(const QString& path, QSize pictureSize, int frameTimeMs, const QString& views,
                             const QStringList& more) {
    if (Recording()) return;
    path_ = QFileInfo(path).absoluteFilePath();
    auto* progress = i18n::InDirection(
        new QProgressDialog(i18n::QTr("Messages", "Recording the movies\u2026"), QString(), 0, 0, &window_));
    progress->setWindowTitle(QStringLiteral("geomovies"));
    progress->setMinimumDuration(kProgressAfterMs);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    // The user may close it first, which frees it.
    progressDone_ = [progress = QPointer<QProgressDialog>(progress)] {
        if (progress) progress->close();
    };
    // The child has scenes of its own; the path is absolute, so it can never be read as an
    // option.
    process_.setStandardOutputFile(QProcess::nullDevice());
    QStringList arguments{QStringLiteral("--movies=") + path_,
                          QStringLiteral("--size=%1x%2").arg(pictureSize.width()).arg(pictureSize.height()),
                          QStringLiteral("--frame-time=%1").arg(frameTimeMs)};
    if (!views.isEmpty()) arguments << QStringLiteral("--show=") + views;
    arguments << more;
    process_.start(Program, arguments);
}

void TMoviesRecorder::Finished(bool started) {
    if (progressDone_) std::exchange(progressDone_, nullptr)();
    const bool written = started && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    if (written || !OnFailed) return;
    // The recorder's own line, without its name: whoever shows it names the program.
    QString reason = QString::fromLocal8Bit(process_.readAllStandardError()).trimmed();
    reason.remove(QRegularExpression(QStringLiteral("^geomovies: ")));
    //: The recorder, which records the movies into the GIF file %1, did not run; %2 says why.
    //: Not the same failure as "cannot write": nothing was recorded.
    if (reason.isEmpty()) reason = i18n::QTr("Messages", "cannot record %1: %2").arg(path_, process_.errorString());
    OnFailed(reason);
}

}  // namespace additions::exporting
