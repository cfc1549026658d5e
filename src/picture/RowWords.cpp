/*
 * Widens packed three-byte pixels to 32-bit words, OR-ing the same top value into each. Where the
 * shuffle is compiled in, RowWords reaches it through RowWordsShuffled, which falls back to
 * RowWordsPlain if the processor lacks SSSE3; other builds use the plain loop throughout. Both
 * loops convert whole groups first, then the leftover pixels singly.
 */
#include "RowWords.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define GEOMOVIES_ROW_SHUFFLE 1
#endif

namespace picture {

// Eight pixels at a time from three 64-bit words, two pixels to each word written.
void RowWordsPlain(const std::uint8_t* from, int count, std::uint32_t top, std::uint32_t* to) {
    // For a count of 13 this covers 8 pixels, or 24 bytes, leaving 5 to the tail loop.
    const std::uint8_t* const eightEnd = from + 3 * (count & ~7);
    // The low 24 bits of top must be zero, or they would mix into the colours.
    const std::uint64_t tops = std::uint64_t{top} << 32 | top;
    constexpr std::uint64_t kLow = 0xffffff, kHigh = kLow << 32;
    for (; from != eightEnd; from += 24, to += 8) {
        std::uint64_t a, b, c;
        std::memcpy(&a, from, sizeof a);
        std::memcpy(&b, from + 8, sizeof b);
        std::memcpy(&c, from + 16, sizeof c);
        const std::uint64_t p0 = tops | (a & kLow) | (a << 8 & kHigh);
        // Pixel 2 straddles two loads: bytes 6 and 7 end a, byte 8 starts b. The shifts rely on
        // little-endian loads.
        const std::uint64_t p1 = tops | a >> 48 | (b & 0xff) << 16 | (b << 24 & kHigh);
        const std::uint64_t p2 = tops | (b >> 32 & kLow) | (b >> 24 & 0xff00000000) | (c << 40 & 0xffff0000000000);
        const std::uint64_t p3 = tops | (c >> 16 & kLow) | (c >> 8 & kHigh);
        std::memcpy(to, &p0, sizeof p0);
        std::memcpy(to + 2, &p1, sizeof p1);
        std::memcpy(to + 4, &p2, sizeof p2);
        std::memcpy(to + 6, &p3, sizeof p3);
    }
    for (int x = 0; x < (count & 7); ++x, from += 3)
        to[x] = top | std::uint32_t{from[2]} << 16 | std::uint32_t{from[1]} << 8 | from[0];
}

#ifdef GEOMOVIES_ROW_SHUFFLE

// Each pixel's three bytes to the low three of a word; the fourth byte from zero.
__attribute__((target("ssse3"))) void RowWordsShuffledHere(const std::uint8_t* from, int count, std::uint32_t top,
                                                           std::uint32_t* to) {
    // An index of -1 yields a zero byte, leaving room for top.
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i tops = _mm_set1_epi32(static_cast<int>(top));
    const std::uint8_t* const fourEnd = from + 3 * (count & ~3);
    for (; from != fourEnd; from += 12, to += 4) {
        // Reads 16 bytes but uses 12, so the last group may read 4 bytes past the row.
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_or_si128(_mm_shuffle_epi8(bytes, spread), tops));
    }
    for (int x = 0; x < (count & 3); ++x, from += 3)
        to[x] = top | std::uint32_t{from[2]} << 16 | std::uint32_t{from[1]} << 8 | from[0];
}

bool RowWordsShuffledRuns() {
    // The processor is asked once; later calls reuse the answer.
    static const bool runs = __builtin_cpu_supports("ssse3");
    return runs;
}

void RowWordsShuffled(const std::uint8_t* from, int count, std::uint32_t top, std::uint32_t* to) {
    if (RowWordsShuffledRuns()) RowWordsShuffledHere(from, count, top, to);
    else RowWordsPlain(from, count, top, to);
}

void RowWords(const std::uint8_t* from, int count, std::uint32_t top, std::uint32_t* to) {
    RowWordsShuffled(from, count, top, to);
}

#else

// Without the shuffle compiled in, the same functions remain, so callers need no condition of
// their own.
bool RowWordsShuffledRuns() { return false; }

void RowWordsShuffled(const std::uint8_t* from, int count, std::uint32_t top, std::uint32_t* to) {
    RowWordsPlain(from, count, top, to);
}

void RowWords(const std::uint8_t* from, int count, std::uint32_t top, std::uint32_t* to) {
    RowWordsPlain(from, count, top, to);
}

#endif

}  // namespace picture
