#pragma once
// The movies recorded as an animated GIF by a child process, this very program with its
// --movies, so that the windows and a playing movie are left alone. A recording that takes
// a moment shows its progress; one that fails says why, in the recorder's own words.
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace additions::exporting {

class TMoviesRecorder : public QObject {
public:
    // The progress shows over the window, which owns the recorder.
    explicit TMoviesRecorder(QWidget& window);
    // A recording still running is let finish rather than cut.
    ~TMoviesRecorder() override;

    bool Recording() const { return process_.state() != QProcess::NotRunning; }
    // Records a run of that picture size at that pace into path, with the views named as the
    // command line names them (none: "") and the command line's further options (the class's
    // map); nothing while recording.
    void Record(const QString& path, QSize pictureSize, int frameTimeMs, const QString& views = {},
                const QStringList& more = {});

    // The program that records: by default this very one.
    QString Program;
    // Told why a recording was not written.
    std::function<void(const QString& reason)> OnFailed;

private:
    void Finished(bool started);

    QWidget& window_;
    QProcess process_;
    QString path_;
    std::function<void()> progressDone_;
};

}  // namespace additions::exporting
