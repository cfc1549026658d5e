#pragma once
// Prepares a process to run the program's windows on Qt's offscreen platform: no display
// needed, and a private runtime folder, without which Qt warns at every start.
#include <QDir>
#include <QFile>
#include <unistd.h>

inline void UseOffscreenPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QString dir = QDir::tempPath() + "/geomovies-runtime-" + QString::number(getuid());
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
}
