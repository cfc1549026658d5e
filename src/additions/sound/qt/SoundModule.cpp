#include "SoundModule.h"

#include <cstdio>

#include "forms/ProgramModule.h"

namespace additions::sound {

TLoadedSound LoadDesktopSound(TDraw2D& window, TControl_Panel& panel) {
    const QString file = QStringLiteral(GEOMOVIES_SOUND_MODULE);
    QString problem;
    const auto make = reinterpret_cast<TMaker>(forms::ModuleEntry(file, kMakerName, problem));
    const auto addEntries = reinterpret_cast<TAddEntries>(forms::ModuleEntry(file, kEntriesName, problem));
    if (make && addEntries) return {make(window, panel), addEntries};
    std::fprintf(stderr, "geomovies: Sound cannot be loaded: %s\n", qPrintable(problem));
    return {};
}

}  // namespace additions::sound
