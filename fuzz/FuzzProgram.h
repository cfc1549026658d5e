#pragma once
// The drawing window, created once per fuzzing process on the offscreen platform, with its
// picture, so that every input draws on the same 500 x 500 bitmap.
class TDraw2D;

TDraw2D& FuzzDrawingWindow();
