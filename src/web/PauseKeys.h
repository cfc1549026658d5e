#pragma once
// The keys that pause, resume and step the movies on the page, as on the desktop: Space or
// P and the Right arrow or N in the drawing window, P and N in the control panel too (its
// buttons keep Space). They work only while a movie plays; while paused, the drawing
// window's caption says so, and the picture's menu offers them.
class TDraw2D;
class TControl_Panel;

void UsePauseKeys(TDraw2D& drawingWindow, TControl_Panel& controlPanel);
