#pragma once
// The real executable run as a user runs it from a shell: its status and what it said.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

namespace testprogram {

struct TRun {
    int status = -1;  // -1: it crashed or did not end in time
    QString out;
    QString err;
};

// No display at all, as over ssh or in a script.
inline QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    return env;
}

inline TRun RunGeomovies(const QStringList& arguments, const QProcessEnvironment& env = WithoutDisplay(),
                         std::function<void()> inChild = nullptr) {
    QProcess p;
    p.setProcessEnvironment(env);
    if (inChild) p.setChildProcessModifier(inChild);
    p.start(GEOMOVIES_EXE, arguments);
    TRun run;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return run;
    }
    if (p.exitStatus() == QProcess::NormalExit) run.status = p.exitCode();
    run.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(p.readAllStandardError());
    return run;
}

}  // namespace testprogram
