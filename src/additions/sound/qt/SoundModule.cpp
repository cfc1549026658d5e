#include "SoundModule.h"

#include <cstdio>

#include "forms/ProgramModule.h"
#include "i18n/qt/QtText.h"

namespace additions::sound {

std::unique_ptr<TSoundOutput> LoadSoundOutput() {
    QString problem;
    const auto make = reinterpret_cast<TMakeOutput>(
        forms::ModuleEntry(QStringLiteral(GEOMOVIES_SOUND_MODULE), kMakeOutputName, problem));
    if (make) return std::unique_ptr<TSoundOutput>(make());
    //: Said once, on the command line's error output, when "Sound" is turned on and the program's player of
    //: sound cannot be loaded (a broken install); %1 is the system's own reason, in English
    std::fprintf(stderr, "geomovies: %s\n", qPrintable(i18n::QTr("Sound", "Sound cannot be loaded: %1").arg(problem)));
    return nullptr;
}

}  // namespace additions::sound
