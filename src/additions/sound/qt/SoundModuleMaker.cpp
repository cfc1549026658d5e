// The module's entry: the player of "Sound", made for the program when it is first turned on.
#include <QtGlobal>
#include <type_traits>

#include "SoundOutput.h"
#include "SoundPlayer.h"

extern "C" Q_DECL_EXPORT additions::sound::TSoundOutput* geomovies_make_sound_output() {
    return new additions::sound::TSoundPlayer();
}

static_assert(std::is_same_v<decltype(&geomovies_make_sound_output), additions::sound::TMakeOutput>);
