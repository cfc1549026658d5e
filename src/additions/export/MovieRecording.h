#pragma once
// A run of pictures kept as an animation: the first picture whole, then for each picture
// that differs from the one before only the rectangle that changed, each with how long it
// stands. Pixels are held as indices into a palette of exactly the colours that occur.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "picture/Bitmap.h"
#include "picture/Color.h"
#include "picture/Rect.h"

namespace additions::exporting {

struct TRecordedFrame {
    picture::TRect rect;                // where the frame's pixels go on the picture
    std::vector<std::uint8_t> indices;  // rect's pixels row by row, into the palette
    int durationMs = 0;
};

// An animated picture can index at most this many colours.
constexpr int kMostColours = 256;

class TooManyColours : public std::runtime_error {
public:
    TooManyColours() : std::runtime_error("the pictures hold more than 256 colours") {}
};

class TMovieRecording {
public:
    // The picture as it stands, shown for ms; a picture equal to the last one lengthens
    // that one instead.
    void Add(const picture::TBitmap& picture, int ms);
    // The last picture stands for ms instead of its own time.
    void HoldLast(int ms);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<TRecordedFrame>& Frames() const { return frames_; }
    const std::vector<picture::TColor>& Palette() const { return palette_; }

private:
    picture::TRect ChangedRect(const picture::TBitmap& picture) const;
    std::uint8_t IndexOf(picture::TColor colour);
    void KeepAsLast(const picture::TBitmap& picture);

    int width_ = 0;
    int height_ = 0;
    std::vector<TRecordedFrame> frames_;
    std::vector<picture::TColor> palette_;
    std::vector<std::uint8_t> last_;  // the last picture's bytes, as the bitmap holds them
    int lastOwnMs_ = 0;               // what the last Add contributed to the last frame
};

}  // namespace additions::exporting
