#pragma once
// A row of 24-bit blue-green-red pixels as 32-bit words: red, green and blue in the low
// three bytes, a given top byte above them. Every change that goes to the screen is made
// so, at every frame, so it is kept fast: eight pixels from three 64-bit loads everywhere,
// and on x86-64 processors with SSSE3 four pixels in one byte shuffle. Both give the same
// words; RowWords takes the faster one the processor has.
#include <cstdint>

namespace picture {

// The bytes read may run up to kRowWordsOverread bytes past the row's last pixel: the
// picture's storage leaves that much behind its last row.
inline constexpr int kRowWordsOverread = 4;

void RowWords(const std::uint8_t* from, int count, std::uint32_t top, std::uint32_t* to);
void RowWordsPlain(const std::uint8_t* from, int count, std::uint32_t top, std::uint32_t* to);
// Whether RowWordsShuffled may be called here; where it may not, it does the plain work.
bool RowWordsShuffledRuns();
void RowWordsShuffled(const std::uint8_t* from, int count, std::uint32_t top, std::uint32_t* to);

}  // namespace picture
