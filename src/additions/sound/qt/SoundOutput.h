#pragma once
// What plays the samples of "Sound" on the desktop: the sound device through Qt Multimedia,
// in the program's module of sound (SoundPlayer.*). The program knows it only by this face,
// so that it loads the module, and the libraries of sound with it, only when "Sound" is
// first turned on.
#include <functional>

#include "sound/SoundTrace.h"

namespace additions::sound {

class TSoundOutput {
public:
    virtual ~TSoundOutput() = default;
    // The device opened, the first time it is asked for; false where there is none, which
    // it says once.
    virtual bool Open() = 0;
    // One slot's samples, handed to the device.
    virtual void Play(const TSamples& samples) = 0;
    // How often the device ran dry while a movie played on with "Sound" on.
    virtual int Underruns() const = 0;
};

// The module's entry: the output, which the program owns; playingOn tells whether a movie
// plays on with "Sound" on, where a device that runs dry has underrun.
inline constexpr const char* kMakeOutputName = "geomovies_make_sound_output";
using TMakeOutput = TSoundOutput* (*)(std::function<bool()> playingOn);

}  // namespace additions::sound
