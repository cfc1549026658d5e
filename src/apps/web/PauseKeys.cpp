/*
 * Translates the page's keys into the shared pause bindings and carries them out on the panel's
 * pause; the other way, builds the callback that shows the pause's state.
 */
#include "PauseKeys.h"

#include <optional>

#include "forms/Page.h"
#include "menu/PauseKeys.h"
#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"

using forms::page::TKey;

namespace {

std::optional<TPauseKey> PauseKeyOf(TKey key) {
    switch (key) {
    case TKey::Space: return TPauseKey::Space;
    case TKey::P: return TPauseKey::P;
    case TKey::Right: return TPauseKey::Right;
    case TKey::N: return TPauseKey::N;
    default: return std::nullopt;
    }
}

// What a key the page passed on does in that window.
std::function<void(TKey)> PauseKeysOf(TPauseWindow window, TMoviePause& pause) {
    // A key without a pause meaning is an empty optional, which equals no binding's key, so
    // nothing is done.
    return [window, &pause](TKey key) {
        const std::optional<TPauseKey> pauseKey = PauseKeyOf(key);
        for (const TPauseBinding& b : kPauseBindings)
            if (pauseKey == b.key && Takes(window, b)) Act(pause, b.act);
    };
}

}  // namespace

// Both handlers are replaced outright, so this has to run before anything that wraps OnKey.
void UsePauseKeys(TDraw2D& drawingWindow, TControl_Panel& controlPanel) {
    drawingWindow.OnKey = PauseKeysOf(TPauseWindow::Drawing, controlPanel.Pause);
    controlPanel.OnKey = PauseKeysOf(TPauseWindow::Panel, controlPanel.Pause);
}

// The caption is copied once, now, so call this while it is still the plain one; each change
// starts from that copy.
std::function<void()> ShowingThePause(TDraw2D& drawingWindow, const TMoviePause& pause) {
    return [&pause, &drawingWindow, caption = drawingWindow.Caption()] {
        drawingWindow.SetCaption(CaptionWhile(pause, caption));
        forms::page::SetMovieState(pause.Playing(), pause.Paused());
    };
}
