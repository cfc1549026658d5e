#pragma once
// The samples of a corner's trace, 16-bit stereo at kSampleRate, interleaved left and right,
// made by integer arithmetic from a sine table, so that a run gives the same bytes on every
// target. Each frame's tone fills its slot, the frame's time: the pitch and the balance of
// its place, a soft crackle mixed in while the corner is below the x-axis, and a short tick
// at the slot's start where it crossed an axis since the frame before. One oscillator plays
// every tone, so the phase runs on from one slot to the next, and the balance glides to its
// new place at each slot's start: no click between tones. After silence a tone fades in, and
// before silence Fade fades it out.
#include <cstdint>
#include <optional>
#include <vector>

#include "Scale.h"

namespace additions::sound {

using TSamples = std::vector<std::int16_t>;

// Where the followed corner stands in a frame: its pixel, and which side of each axis.
struct TCornerHeard {
    TPlace place;
    TPictureSize picture;
    double x = 0.0;
    double y = 0.0;
};

// The samples of a slot of so many milliseconds.
int SlotSamples(int milliseconds);

class TSoundTrace {
public:
    // The tone of a frame for its slot, appended to out.
    void Frame(const TCornerHeard& corner, int slotSamples, TSamples& out);
    // A falling pair of notes in a slot, at the last tone's balance: a movie has ended.
    void Ending(int slotSamples, TSamples& out);
    // To silence, from wherever the last slot left the tone; nothing where it is silent.
    void Fade(TSamples& out);
    // Whether a tone sounds on after what was made so far, or it has faded to silence.
    bool Sounding() const { return sounding_; }
    // The corners heard so far are forgotten: the next frame crosses no axis.
    void Forget() { last_.reset(); }

private:
    struct TTone {
        std::uint32_t step = 0;
        TBalance balance;
        bool crackles = false;
        bool ticks = false;
    };
    void Play(const TTone& tone, int samples, TSamples& out);
    std::int32_t Crackle();

    std::uint32_t phase_ = 0;
    std::uint32_t step_ = 0;
    std::uint32_t tickPhase_ = 0;
    std::uint16_t noise_ = 0xACE1u;
    std::int32_t crackle_ = 0;
    TBalance balance_;
    bool sounding_ = false;
    std::optional<TCornerHeard> last_;
};

}  // namespace additions::sound
