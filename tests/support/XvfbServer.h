#pragma once
// A private Xvfb for one test or benchmark process, 1024 x 768 at 24 bits unless told
// otherwise, no TCP. The
// server picks a free display itself and reports it; tests running in parallel start
// theirs one at a time so that no two choose at the same moment.
//
// The server never resets: by default an X server resets whenever its last client leaves,
// and a program connecting during that reset is turned away ("could not connect to
// display"). Tests poll with short-lived xdotool clients while the program starts, so
// without -noreset its start fails now and then.
#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>

class XvfbServer {
public:
    static constexpr int kWidth = 1024, kHeight = 768;

    // more: further options for the server, such as an extension left out.
    explicit XvfbServer(int width = kWidth, int height = kHeight, int depth = 24, const QStringList& more = {}) {
        QLockFile starting(QDir::tempPath() + "/geomovies-xvfb-start.lock");
        starting.setStaleLockTime(60000);
        starting.lock();
        // -displayfd 1: the display number is written to standard output once it is ready.
        server_.start(
            "Xvfb", QStringList{"-displayfd", "1", "-screen", "0",
                                QString("%1x%2x%3").arg(width).arg(height).arg(depth), "-nolisten", "tcp", "-noreset"} +
                        more);
        if (!server_.waitForStarted(5000)) return;
        QByteArray number;
        QElapsedTimer clock;
        clock.start();
        while (!number.contains('\n') && clock.elapsed() < 20000 && server_.state() == QProcess::Running) {
            server_.waitForReadyRead(200);
            number += server_.readAllStandardOutput();
        }
        if (number.contains('\n')) display_ = ":" + QString::fromLatin1(number.trimmed());
    }
    ~XvfbServer() {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    // Empty if no server could start.
    const QString& Display() const { return display_; }
    qint64 Pid() const { return server_.processId(); }
    // What the server said and whether it still runs: for a test's failure message.
    QString Report() {
        const bool ended = server_.state() == QProcess::NotRunning || server_.waitForFinished(0);
        const QString state = ended ? "ended" : "running";
        return QString("Xvfb %1 %2: %3")
            .arg(display_, state)
            .arg(QString::fromLocal8Bit(server_.readAllStandardError()));
    }

private:
    QProcess server_;
    QString display_;
};
