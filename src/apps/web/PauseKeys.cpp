#include "PauseKeys.h"

#include <string>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "forms/Page.h"

using forms::page::TKey;

void UsePauseKeys(TDraw2D& drawingWindow, TControl_Panel& controlPanel) {
    TMoviePause& pause = controlPanel.Pause;
    drawingWindow.OnKey = [&pause](TKey key) {
        if (key == TKey::Space || key == TKey::P) pause.Toggle();
        else if (key == TKey::Right || key == TKey::N) pause.Step();
    };
    controlPanel.OnKey = [&pause](TKey key) {
        if (key == TKey::P) pause.Toggle();
        else if (key == TKey::N) pause.Step();
    };
}

std::function<void()> ShowingThePause(TDraw2D& drawingWindow, const TMoviePause& pause) {
    return [&pause, &drawingWindow, caption = drawingWindow.Caption()] {
        drawingWindow.SetCaption(pause.Paused() ? caption + " (paused)" : caption);
        forms::page::SetMovieState(pause.Playing(), pause.Paused());
    };
}
