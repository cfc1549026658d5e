#pragma once
// Driving the real program on an X server from a benchmark, quietly: xdotool's window ids
// would mix with the figures.
#include <QProcess>
#include <QStringList>

#include "support/ScreenLayout.h"

inline int Xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.setStandardOutputFile(QProcess::nullDevice());
    tool.start("xdotool", arguments);
    tool.waitForFinished();
    return tool.exitCode();
}

inline void Click(realdisplay::Button b) {
    Xdotool({"mousemove", QString::number(b.x), QString::number(b.y), "click", "1"});
}

inline bool WindowShows(const QString& exactly) { return Xdotool({"search", "--onlyvisible", "--name", exactly}) == 0; }
