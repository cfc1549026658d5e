#pragma once
// Pixel rectangles of a picture, with no toolkit behind them: a rectangle is its top-left
// pixel and its size; Right and Bottom are its last column and row. An empty rectangle
// adds nothing to a union and is what an intersection without overlap gives.
#include <algorithm>

namespace picture {

struct TPoint {
    int X = 0, Y = 0;
};

struct TSize {
    int Width = 0, Height = 0;
};

class TRect {
public:
    constexpr TRect() = default;
    constexpr TRect(int left, int top, int width, int height)
        : left_(left), top_(top), width_(width), height_(height) {}
    // The rectangle from one corner pixel to the other, both inside it.
    static constexpr TRect Spanning(TPoint topLeft, TPoint bottomRight) {
        return TRect(topLeft.X, topLeft.Y, bottomRight.X - topLeft.X + 1, bottomRight.Y - topLeft.Y + 1);
    }

    constexpr int Left() const { return left_; }
    constexpr int Top() const { return top_; }
    constexpr int Width() const { return width_; }
    constexpr int Height() const { return height_; }
    constexpr int Right() const { return left_ + width_ - 1; }
    constexpr int Bottom() const { return top_ + height_ - 1; }
    constexpr bool IsEmpty() const { return width_ <= 0 || height_ <= 0; }

    constexpr TRect operator|(const TRect& o) const {
        if (IsEmpty()) return o;
        if (o.IsEmpty()) return *this;
        return Spanning({std::min(left_, o.left_), std::min(top_, o.top_)},
                        {std::max(Right(), o.Right()), std::max(Bottom(), o.Bottom())});
    }
    constexpr TRect operator&(const TRect& o) const {
        if (IsEmpty() || o.IsEmpty()) return {};
        const TRect r = Spanning({std::max(left_, o.left_), std::max(top_, o.top_)},
                                 {std::min(Right(), o.Right()), std::min(Bottom(), o.Bottom())});
        return r.IsEmpty() ? TRect() : r;
    }
    constexpr TRect& operator|=(const TRect& o) { return *this = *this | o; }
    constexpr bool operator==(const TRect& o) const {
        return (IsEmpty() && o.IsEmpty()) ||
               (left_ == o.left_ && top_ == o.top_ && width_ == o.width_ && height_ == o.height_);
    }

private:
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace picture
