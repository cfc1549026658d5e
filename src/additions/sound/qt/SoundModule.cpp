#include "SoundModule.h"

#include <cstdio>

#include "forms/ProgramModule.h"

namespace additions::sound {

std::unique_ptr<TSoundOutput> LoadSoundOutput(std::function<bool()> playingOn) {
    QString problem;
    const auto make = reinterpret_cast<TMakeOutput>(
        forms::ModuleEntry(QStringLiteral(GEOMOVIES_SOUND_MODULE), kMakeOutputName, problem));
    if (make) return std::unique_ptr<TSoundOutput>(make(std::move(playingOn)));
    std::fprintf(stderr, "geomovies: Sound cannot be loaded: %s\n", qPrintable(problem));
    return nullptr;
}

}  // namespace additions::sound
