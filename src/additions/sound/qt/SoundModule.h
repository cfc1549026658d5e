#pragma once
// The desktop's player of "Sound" comes in a module of its own with Qt Multimedia: the
// program loads it when "Sound" is first turned on, so that the libraries of sound (Qt
// Multimedia, the sound server's client, the codecs they bring) are neither mapped nor
// relocated in a run that never plays a tone.
#include <memory>

#include "SoundOutput.h"

namespace additions::sound {

// The output from the module; none, said on the command line's error output, where the
// module cannot be loaded: the program goes on without a sound.
std::unique_ptr<TSoundOutput> LoadSoundOutput();

}  // namespace additions::sound
