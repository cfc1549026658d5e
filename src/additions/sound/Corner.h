#pragma once
// The corner of the triangle that "Sound" follows, and the names the menus and the command
// line give the corners.
#include <array>

namespace additions::sound {

enum class TCorner { A, B, C };

// In TCorner's order.
inline constexpr std::array kCornerNames{"A", "B", "C"};

}  // namespace additions::sound
