/*
 * Builds an animation by comparing each added picture with the bytes of the last one. Add finds
 * the changed rectangle, turns its pixels into palette indices and stores them as a frame, or only
 * adds time when nothing changed. The first picture fixes the size, and later ones must have the
 * same size and row layout because last_ is read with their stride.
 */
#include "MovieRecording.h"

#include <algorithm>
#include <cstring>

namespace additions::exporting {

namespace {

// The first and one past the last pixel in which two rows differ; both 0 if none.
std::pair<int, int> DifferingColumns(const std::uint8_t* a, const std::uint8_t* b, int width) {
    // With a width of 5 and differences at pixels 1 and 3 the result is {1, 4}.
    int first = 0;
    while (first < width && std::memcmp(a + 3 * first, b + 3 * first, 3) == 0) ++first;
    if (first == width) return {0, 0};
    // Needs no lower bound: pixel first is known to differ, so the loop stops there at the latest.
    int end = width;
    while (std::memcmp(a + 3 * (end - 1), b + 3 * (end - 1), 3) == 0) --end;
    return {first, end};
}

}  // namespace

picture::TRect TMovieRecording::ChangedRect(const picture::TBitmap& picture) const {
    if (frames_.empty()) return picture::TRect(0, 0, width_, height_);
    const int rowBytes = picture.RowBytes();
    int top = -1, bottom = -1, left = width_, right = 0;
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* now = picture.ScanLine(y);
        const std::uint8_t* before = last_.data() + static_cast<std::size_t>(rowBytes) * y;
        // Compares the pixels alone, three bytes each, so any padding at the end of a row cannot
        // count as a change.
        if (std::memcmp(now, before, 3 * static_cast<std::size_t>(width_)) == 0) continue;
        const auto [first, end] = DifferingColumns(now, before, width_);
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, end);
    }
    if (top < 0) return {};
    // right is one past the last changed column while bottom is the last changed row itself, hence
    // the single subtraction.
    return picture::TRect::Spanning({left, top}, {right - 1, bottom});
}

std::uint8_t TMovieRecording::IndexOf(picture::TColor colour) {
    // A picture holds a handful of colours: a look along the palette is enough.
    const auto found = std::find(palette_.begin(), palette_.end(), colour);
    if (found != palette_.end()) return static_cast<std::uint8_t>(found - palette_.begin());
    // Checked before adding, so the highest index is 255 and fits the byte.
    if (palette_.size() == kMostColours) throw TooManyColours();
    palette_.push_back(colour);
    return static_cast<std::uint8_t>(palette_.size() - 1);
}

void TMovieRecording::KeepAsLast(const picture::TBitmap& picture) {
    // Takes all rows as one block starting at row 0, the layout in which ChangedRect looks them
    // up.
    const std::uint8_t* bytes = picture.ScanLine(0);
    last_.assign(bytes, bytes + static_cast<std::size_t>(picture.RowBytes()) * picture.Height());
}

void TMovieRecording::Add(const picture::TBitmap& picture, int ms) {
    if (frames_.empty()) {
        width_ = picture.Width();
        height_ = picture.Height();
    }
    const picture::TRect rect = ChangedRect(picture);
    if (rect.IsEmpty()) {
        frames_.back().durationMs += ms;
        lastOwnMs_ = ms;
        return;
    }
    TRecordedFrame frame{rect, {}, ms};
    // Neighbouring pixels mostly share a colour, so the last one's index is kept at hand.
    frame.indices.reserve(static_cast<std::size_t>(rect.Width()) * rect.Height());
    picture::TColor previous = 0;
    std::uint8_t previousIndex = 0;
    // Colour 0 can be a real first pixel; without this flag it would match the initial previous
    // and get index 0 without entering the palette.
    bool havePrevious = false;
    for (int y = rect.Top(); y <= rect.Bottom(); ++y) {
        const std::uint8_t* p = picture.ScanLine(y) + 3 * rect.Left();
        for (int x = 0; x < rect.Width(); ++x, p += 3) {
            // The bitmap holds each pixel as blue, green, red.
            const picture::TColor colour = picture::RGB(p[2], p[1], p[0]);
            if (!havePrevious || colour != previous) {
                previousIndex = IndexOf(colour);
                previous = colour;
                havePrevious = true;
            }
            frame.indices.push_back(previousIndex);
        }
    }
    frames_.push_back(std::move(frame));
    lastOwnMs_ = ms;
    KeepAsLast(picture);
}

void TMovieRecording::HoldLast(int ms) {
    if (frames_.empty()) return;
    // Swaps only the latest share of the time. A picture added twice for 40 ms stands for 80;
    // holding it for 3000 makes 80 + 3000 - 40 = 3040.
    frames_.back().durationMs += ms - lastOwnMs_;
    lastOwnMs_ = ms;
}

}  // namespace additions::exporting
