#include "SoundTrace.h"

#include <algorithm>

#include "SineTable.h"

namespace additions::sound {

namespace {

// The levels, of the largest sample: the tone well below it, so that a crackle and a tick on
// top never clip.
constexpr std::int32_t kToneLevel = 8000;
constexpr std::int32_t kCrackleLevel = 2400;
constexpr std::int32_t kTickLevel = 6000;
// The balance glides, and a tone fades in or out, over 10 ms.
constexpr int kGlideSamples = kSampleRate / 100;
// A tick: 5 ms at a sixteenth of the sample rate, fading as it goes.
constexpr int kTickSamples = kSampleRate / 200;
constexpr std::uint32_t kTickStep = 1u << 28;
static_assert(kTickSamples <= kGlideSamples, "a tick is within the glide");
// The falling pair: a fifth down, from E5 to A4.
constexpr double kEndingHertz[] = {660.0, 440.0};
// A crackle's click comes on one sample in this many, on average, and halves at each next.
constexpr std::uint16_t kCrackleMask = 0x7F;
// The 16-bit Galois shift register's taps, x^16 + x^14 + x^13 + x^11 + 1: a period of 65535.
constexpr std::uint16_t kNoiseTaps = 0xB400u;

std::int32_t Sine(const std::int16_t* table, std::uint32_t phase) { return table[phase >> (32 - kSineTableBits)]; }

// A step of the way from one value to another over kGlideSamples.
std::int32_t Between(std::int32_t from, std::int32_t to, int at) {
    if (at >= kGlideSamples) return to;
    return from + static_cast<std::int32_t>(static_cast<std::int64_t>(to - from) * at / kGlideSamples);
}

std::int16_t Clipped(std::int32_t value) { return static_cast<std::int16_t>(std::clamp(value, -32768, 32767)); }

int SideOf(double value) { return (value > 0.0) - (value < 0.0); }

// Whether the corner went across an axis, or onto one from a side, since the frame before.
bool Crossed(const TCornerHeard& before, const TCornerHeard& now) {
    const auto crossed = [](double was, double is) { return SideOf(is) != 0 && SideOf(is) != SideOf(was); };
    return crossed(before.x, now.x) || crossed(before.y, now.y);
}

}  // namespace

int SlotSamples(int milliseconds) {
    return static_cast<int>(static_cast<std::int64_t>(milliseconds) * kSampleRate / 1000);
}

std::int32_t TSoundTrace::Crackle() {
    const bool out = (noise_ & 1u) != 0;
    noise_ = static_cast<std::uint16_t>((noise_ >> 1) ^ (out ? kNoiseTaps : 0u));
    if ((noise_ & kCrackleMask) == 0) crackle_ = (noise_ & 0x100u) ? kCrackleLevel : -kCrackleLevel;
    else crackle_ /= 2;
    return crackle_;
}

// Written in place, the table looked up once: a slot's samples are made at every frame of a
// run. The glide, the fade-in and the tick are all within a slot's first kGlideSamples.
void TSoundTrace::Play(const TTone& tone, int samples, TSamples& out) {
    const bool fadesIn = !sounding_;
    const TBalance from = fadesIn ? tone.balance : balance_;
    const std::int16_t* const table = SineTable().data();
    const std::size_t start = out.size();
    out.resize(start + 2 * static_cast<std::size_t>(std::max(samples, 0)));
    std::int16_t* sample = out.data() + start;
    for (int i = 0; i < samples; ++i, sample += 2) {
        phase_ += tone.step;
        std::int32_t mono = Sine(table, phase_) * kToneLevel / 32768;
        if (tone.crackles) mono += Crackle();
        std::int64_t left = tone.balance.left;
        std::int64_t right = tone.balance.right;
        std::int32_t tick = 0;
        if (i < kGlideSamples) {
            if (fadesIn) mono = Between(0, mono, i);
            left = Between(from.left, tone.balance.left, i);
            right = Between(from.right, tone.balance.right, i);
            if (tone.ticks && i < kTickSamples) {
                tickPhase_ += kTickStep;
                tick = Sine(table, tickPhase_) * kTickLevel / 32768 * (kTickSamples - i) / kTickSamples;
            }
        }
        sample[0] = Clipped(static_cast<std::int32_t>(mono * left / kFullGain) + tick);
        sample[1] = Clipped(static_cast<std::int32_t>(mono * right / kFullGain) + tick);
    }
    balance_ = tone.balance;
    step_ = tone.step;
    sounding_ = samples > 0 || sounding_;
}

void TSoundTrace::Frame(const TCornerHeard& corner, int slotSamples, TSamples& out) {
    TTone tone;
    tone.step = PhaseStep(PitchHertz(corner.place, corner.picture));
    tone.balance = BalanceOf(corner.place, corner.picture);
    tone.crackles = corner.y < 0.0;
    tone.ticks = last_ && Crossed(*last_, corner);
    tickPhase_ = 0;
    last_ = corner;
    Play(tone, slotSamples, out);
}

void TSoundTrace::Ending(int slotSamples, TSamples& out) {
    const int first = slotSamples / 2;
    const int lengths[] = {first, slotSamples - first};
    for (int note = 0; note < 2; ++note) {
        TTone tone;
        tone.step = PhaseStep(kEndingHertz[note]);
        tone.balance = balance_;
        Play(tone, lengths[note], out);
    }
}

void TSoundTrace::Fade(TSamples& out) {
    if (!sounding_) return;
    const std::int16_t* const table = SineTable().data();
    for (int i = 0; i < kGlideSamples; ++i) {
        phase_ += step_;
        const std::int32_t mono = Between(Sine(table, phase_) * kToneLevel / 32768, 0, i + 1);
        out.push_back(Clipped(static_cast<std::int32_t>(static_cast<std::int64_t>(mono) * balance_.left / kFullGain)));
        out.push_back(Clipped(static_cast<std::int32_t>(static_cast<std::int64_t>(mono) * balance_.right / kFullGain)));
    }
    sounding_ = false;
}

}  // namespace additions::sound
