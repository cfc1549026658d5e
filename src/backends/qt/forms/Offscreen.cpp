/*
 * Selects Qt's offscreen platform through the environment and supplies a per-user runtime folder
 * when none is set.
 */
#include "Offscreen.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

namespace forms {

void UseOffscreenPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QString dir = QDir::tempPath() + "/geomovies-runtime-" + QString::number(getuid());
    QDir().mkpath(dir);
    // Done at every call, as mkpath also succeeds on an existing folder.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
}

}  // namespace forms
