#pragma once
// What plays the samples of "Sound" on the desktop: the sound device through Qt Multimedia,
// in the program's module of sound (SoundPlayer.*). The program knows it only by this face,
// so that it loads the module, and the libraries of sound with it, only when "Sound" is
// first turned on.
#include "sound/SoundTrace.h"

namespace additions::sound {

// What the device is told with a slot's samples: how long until the next slot is due, where
// a run's timer tells it, so that a tone after silence waits no longer than it must; and
// whether silence follows them on purpose (a fade), so that the device falling silent after
// them is no underrun.
struct TSlotCue {
    int nextSlotInMs = -1;  // unknown
    bool silenceFollows = false;
};

class TSoundOutput {
public:
    virtual ~TSoundOutput() = default;
    // The device opened, the first time it is asked for; false where there is none, which
    // it says once.
    virtual bool Open() = 0;
    // One slot's samples, handed to the device.
    virtual void Play(const TSamples& samples, TSlotCue cue) = 0;
    // How often the device ran dry before a slot that was to follow the last without a break.
    virtual int Underruns() const = 0;
};

// The module's entry: the output, which the program owns.
inline constexpr const char* kMakeOutputName = "geomovies_make_sound_output";
using TMakeOutput = TSoundOutput* (*)();

}  // namespace additions::sound
