#pragma once
// A private Xvfb for one test or benchmark process: the first free display from a number
// derived from the process id, 1024 x 768 at 24 bits, no TCP.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

class XvfbServer {
public:
    static constexpr int kWidth = 1024, kHeight = 768;

    XvfbServer() {
        for (int n = 90 + static_cast<int>(QCoreApplication::applicationPid() % 100); n < 400; ++n) {
            const QString socket = QString("/tmp/.X11-unix/X%1").arg(n);
            if (QFile::exists(socket) || QFile::exists(QString("/tmp/.X%1-lock").arg(n))) continue;
            server_.start("Xvfb", {QString(":%1").arg(n), "-screen", "0",
                                   QString("%1x%2x24").arg(kWidth).arg(kHeight), "-nolisten", "tcp"});
            if (!server_.waitForStarted(5000)) continue;
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 10000 && server_.state() == QProcess::Running) {
                if (QFile::exists(socket)) {
                    display_ = QString(":%1").arg(n);
                    return;
                }
                QThread::msleep(20);
            }
            server_.kill();
            server_.waitForFinished();
        }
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
