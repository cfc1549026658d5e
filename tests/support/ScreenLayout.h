#pragma once
// Where the program's windows and buttons stand on a test X server's screen.
#include "XvfbServer.h"

namespace realdisplay {

constexpr int kScreenWidth = XvfbServer::kWidth, kScreenHeight = XvfbServer::kHeight;
// Without a window manager the client areas stand at the forms' design places.
constexpr int kImageLeft = 263, kImageTop = 107, kPanelLeft = 38, kPanelTop = 106;

// A button's centre; every button is 72 pixels wide and 26 or 27 high.
struct Button {
    int x, y;
    bool Contains(int px, int py) const { return px >= x - 36 && px < x + 36 && py >= y - 13 && py <= y + 13; }
};
constexpr Button kTriangleButton{kPanelLeft + 7 + 36, kPanelTop + 7 + 13};
constexpr Button kMoviesButton{kPanelLeft + 7 + 36, kPanelTop + 39 + 13};
constexpr Button kExitButton{kPanelLeft + 7 + 36, kPanelTop + 72 + 13};

}  // namespace realdisplay
