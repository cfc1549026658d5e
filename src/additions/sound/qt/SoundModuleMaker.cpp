// The module's entry: the player of "Sound", made for the program when it is first turned on.
#include <type_traits>

#include "SoundOutput.h"
#include "SoundPlayer.h"

extern "C" Q_DECL_EXPORT additions::sound::TSoundOutput* geomovies_make_sound_output(std::function<bool()> playingOn) {
    return new additions::sound::TSoundPlayer(std::move(playingOn));
}

static_assert(std::is_same_v<decltype(&geomovies_make_sound_output), additions::sound::TMakeOutput>);
