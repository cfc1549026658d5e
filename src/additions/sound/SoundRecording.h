#pragma once
// A run's sound as "Sound" makes it in the windows at that pace: each frame's slot, the pairs
// at the movies' ends and the fade as the run ends, for a headless run of the program's
// windows (--sound on the desktop, "Save Sound" in the page's recorder). It follows the
// control panel's frames and pause while it lives.
#include "SoundFollower.h"

namespace additions::sound {

class TSoundRecording {
public:
    // Needs the program's windows to exist.
    explicit TSoundRecording(int frameTimeMs, TCorner corner = TCorner::A);
    ~TSoundRecording();
    TSoundRecording(const TSoundRecording&) = delete;
    TSoundRecording& operator=(const TSoundRecording&) = delete;

    const TSamples& Samples() const { return samples_; }

private:
    TSoundFollower follower_;
    TSamples samples_;
};

}  // namespace additions::sound
