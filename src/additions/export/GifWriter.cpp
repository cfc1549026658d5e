/*
 * Encodes a finished recording as GIF bytes with giflib and passes them to a sink piece by piece.
 * WriteGif opens the encoder on the sink, writes the screen with its global palette, then the loop
 * extension, then the frames in recorded order, and closes the stream. A sink that refuses bytes
 * surfaces as a giflib error, which ends the writing and becomes the error text. GifBytes runs the
 * same path with a sink that collects in memory.
 */
#include "GifWriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace additions::exporting {

namespace {

// The delay field of a GIF frame has 16 bits, in hundredths of a second.
constexpr int kLongestDelayCs = 0xFFFF;
constexpr unsigned char kLoopForever[] = {1, 0, 0};  // sub-block 1, loop count 0
constexpr char kLoopApplication[] = "NETSCAPE2.0";

// giflib takes a short count as a failed write.
int WriteToSink(GifFileType* gif, const GifByteType* bytes, int length) {
    // UserData is the pointer given to EGifOpen, so the sink must live until the GIF is closed.
    const auto& sink = *static_cast<const TByteSink*>(gif->UserData);
    return sink(bytes, static_cast<std::size_t>(length)) ? length : 0;
}

// Closes the GIF on the early returns of WriteGif; the result is dropped because an earlier error
// is already being reported.
struct CloseGif {
    void operator()(GifFileType* gif) const {
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
    }
};
using GifHandle = std::unique_ptr<GifFileType, CloseGif>;

struct FreeColorMap {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// A GIF palette has a power of two entries; the unused ones repeat the first colour, so
// the palette holds no colour that does not occur.
std::unique_ptr<ColorMapObject, FreeColorMap> MakePalette(const std::vector<picture::TColor>& colours) {
    // Five colours give a size of 8, with entries 5 to 7 repeating colour 0. The recording stops
    // at 256 colours, so the size never passes what a GIF palette holds.
    int size = 2;
    while (size < static_cast<int>(colours.size())) size *= 2;
    std::vector<GifColorType> entries(size);
    for (int i = 0; i < size; ++i) {
        const picture::TColor c = colours.empty() ? 0 : colours[i < static_cast<int>(colours.size()) ? i : 0];
        entries[i] = {picture::RedOf(c), picture::GreenOf(c), picture::BlueOf(c)};
    }
    return std::unique_ptr<ColorMapObject, FreeColorMap>(GifMakeMapObject(size, entries.data()));
}

// Rounds to the nearest hundredth: 44 ms gives 4, 45 ms gives 5, and under 5 ms gives 0.
int DelayCs(int ms) { return std::clamp((ms + 5) / 10, 0, kLongestDelayCs); }

bool PutLoop(GifFileType* gif) {
    // The identifier goes out without its terminating zero, as the 11 bytes that this block must
    // have.
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kLoopApplication - 1, kLoopApplication) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kLoopForever, kLoopForever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool PutFrame(GifFileType* gif, const TRecordedFrame& frame) {
    // Leaving each frame in place is what lets the next one carry only its changed rectangle.
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, DelayCs(frame.durationMs), NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK) return false;
    const picture::TRect& r = frame.rect;
    if (EGifPutImageDesc(gif, r.Left(), r.Top(), r.Width(), r.Height(), false, nullptr) != GIF_OK) return false;
    // EGifPutLine wants writable pixels, so each row is copied out of the constant recording.
    std::vector<GifPixelType> row(r.Width());
    for (int y = 0; y < r.Height(); ++y) {
        const auto from = frame.indices.begin() + static_cast<std::ptrdiff_t>(y) * r.Width();
        std::copy(from, from + r.Width(), row.begin());
        if (EGifPutLine(gif, row.data(), r.Width()) != GIF_OK) return false;
    }
    return true;
}

}  // namespace

bool WriteGif(const TMovieRecording& recording, const TByteSink& sink, std::string& error) {
    int code = 0;
    // giflib only reads through the pointer it is given.
    GifHandle gif(EGifOpen(const_cast<TByteSink*>(&sink), WriteToSink, &code));
    const auto failed = [&](int reason) {
        const char* why = GifErrorString(reason);
        error = why ? why : "the GIF could not be written";
        return false;
    };
    if (!gif) return failed(code);
    // Selects GIF89a, which the loop and delay extensions need; it has to be set before the screen
    // descriptor writes the header.
    EGifSetGifVersion(gif.get(), true);
    const auto palette = MakePalette(recording.Palette());
    if (!palette) return failed(E_GIF_ERR_NOT_ENOUGH_MEM);
    if (EGifPutScreenDesc(gif.get(), recording.Width(), recording.Height(), palette->BitsPerPixel, 0, palette.get()) !=
            GIF_OK ||
        !PutLoop(gif.get()))
        return failed(gif->Error);
    for (const TRecordedFrame& frame : recording.Frames())
        if (!PutFrame(gif.get(), frame)) return failed(gif->Error);
    // Closing writes the trailer, so here its result counts. The handle lets go first, or it would
    // close the GIF a second time.
    GifFileType* raw = gif.release();
    if (EGifCloseFile(raw, &code) != GIF_OK) return failed(code);
    return true;
}

std::vector<std::uint8_t> GifBytes(const TMovieRecording& recording, std::string& error) {
    std::vector<std::uint8_t> bytes;
    const TByteSink keep = [&](const std::uint8_t* from, std::size_t length) {
        bytes.insert(bytes.end(), from, from + length);
        return true;
    };
    // Drops what was written before the failure, so a cut-off file is never returned.
    if (!WriteGif(recording, keep, error)) bytes.clear();
    return bytes;
}

}  // namespace additions::exporting
