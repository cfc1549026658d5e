/*
 * Builds the whole WAV file in memory: the header fields in their fixed order, then every sample,
 * all numbers written through Put.
 */
#include "WavFile.h"

#include <cstdint>

namespace additions::sound {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kChannels = 2;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBlockBytes = kChannels * kBitsPerSample / 8;
// What the header counts after the RIFF chunk's size: "WAVE", the format chunk and the data
// chunk's own header.
constexpr std::uint32_t kHeaderAfterSize = 36;

// Lowest byte first, whatever the machine's own order: 44100 is 0xAC44, so four bytes give 44 AC
// 00 00.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

std::string WavBytes(const TSamples& samples) {
    // The vector counts left and right values singly, two bytes each: 4410 values make 8820 bytes,
    // and a RIFF size of 8856.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    // The extra 8 are "RIFF" and the size field itself, which that size leaves out.
    out.reserve(kHeaderAfterSize + 8 + dataBytes);
    out += "RIFF";
    Put(out, kHeaderAfterSize + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, kPcm, 2);
    Put(out, kChannels, 2);
    Put(out, kSampleRate, 4);
    Put(out, static_cast<std::uint32_t>(kSampleRate) * kBlockBytes, 4);
    Put(out, kBlockBytes, 2);
    Put(out, kBitsPerSample, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (const std::int16_t sample : samples) Put(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

}  // namespace additions::sound
