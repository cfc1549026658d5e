#include "SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QStringList>
#include <cstdio>

namespace additions::sound {

namespace {

// Beside the program in the build tree; where the install puts it, from the installed
// program's folder; and, for the tests' own programs, the folder GEOMOVIES_SOUND_MODULE_DIR
// names.
QStringList Places() {
    const QDir programs(QCoreApplication::applicationDirPath());
    QStringList places{programs.filePath(QStringLiteral(GEOMOVIES_SOUND_MODULE)),
                       programs.filePath(QStringLiteral(GEOMOVIES_SOUND_MODULE_INSTALLED "/" GEOMOVIES_SOUND_MODULE))};
    const QString named = qEnvironmentVariable("GEOMOVIES_SOUND_MODULE_DIR");
    if (!named.isEmpty()) places << QDir(named).filePath(QStringLiteral(GEOMOVIES_SOUND_MODULE));
    return places;
}

}  // namespace

TLoadedSound LoadDesktopSound(TDraw2D& window, TControl_Panel& panel) {
    QString problem;
    for (const QString& place : Places()) {
        if (!QFile::exists(place)) continue;
        // Never unloaded: the player's code lives as long as the program.
        QLibrary module(place);
        module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        const auto make = reinterpret_cast<TMaker>(module.resolve(kMakerName));
        const auto addEntries = reinterpret_cast<TAddEntries>(module.resolve(kEntriesName));
        if (make && addEntries) return {make(window, panel), addEntries};
        problem = module.errorString();
    }
    if (problem.isEmpty()) problem = QStringLiteral("no module %1").arg(QStringLiteral(GEOMOVIES_SOUND_MODULE));
    std::fprintf(stderr, "geomovies: Sound cannot be loaded: %s\n", qPrintable(problem));
    return {};
}

}  // namespace additions::sound
