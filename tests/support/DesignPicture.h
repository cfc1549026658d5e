#pragma once
// Where the scene stands on the 500 x 500 image with the drawing window at its design size.
#include <utility>

namespace designpicture {

using Pixel = std::pair<int, int>;

constexpr int kAxisRow = 257;                                                                      // y = 0
constexpr int kAxisColumn = 233;                                                                   // x = 0
constexpr int kTickColumns[] = {33, 67, 100, 133, 167, 200, 233, 267, 300, 333, 367, 400, 433};    // k = -6 ... 6
constexpr int kTickRows[] = {482, 450, 418, 386, 353, 321, 289, 257, 225, 193, 161, 129, 96, 64};  // k = -7 ... 6
constexpr Pixel kTriangle[] = {{433, 193}, {300, 225}, {333, 129}};
// After a run: the triangle mirrored in the y axis, and the scaling's last frame.
constexpr Pixel kFinalTriangles[] = {{33, 193}, {167, 225}, {133, 129}, {433, 321}, {300, 289}, {333, 386}};

}  // namespace designpicture
