#pragma once
// The keys that pause, resume and step the movies on the page, as on the desktop
// (menu/PauseKeys.h). They work only while a movie plays.
#include <functional>

class TDraw2D;
class TControl_Panel;
class TMoviePause;

void UsePauseKeys(TDraw2D& drawingWindow, TControl_Panel& controlPanel);
// What follows each change of the pause: the drawing window's caption says "(paused)", and
// the picture's menu offers what the pause allows.
std::function<void()> ShowingThePause(TDraw2D& drawingWindow, const TMoviePause& pause);
