#pragma once
// A private Xvfb for one test or benchmark process, 1024 x 768 at 24 bits, no TCP. The
// server picks a free display itself and reports it. Servers choosing at the same moment
// can take each other's socket, so tests running in parallel start theirs one at a time.
#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>

class XvfbServer {
public:
    static constexpr int kWidth = 1024, kHeight = 768;

    XvfbServer() {
        QLockFile starting(QDir::tempPath() + "/geomovies-xvfb-start.lock");
        starting.setStaleLockTime(60000);
        starting.lock();
        // -displayfd 1: the display number is written to standard output once it is ready.
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(kWidth).arg(kHeight),
                               "-nolisten", "tcp"});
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

private:
    QProcess server_;
    QString display_;
};
