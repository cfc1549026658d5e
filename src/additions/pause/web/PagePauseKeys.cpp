/*
 * Routes the keys the page passes to each window through the shared bindings to the control
 * panel's pause. In the other direction, TPagePauseShown puts a changed pause into the caption and
 * the page's movie state.
 */
#include "PagePauseKeys.h"

#include <functional>
#include <optional>

#include "forms/Page.h"
#include "pause/PauseKeys.h"
#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"

namespace additions::pause {

using forms::page::TKey;

namespace {

std::optional<TPauseKey> PauseKeyOf(TKey key) {
    switch (key) {
    case TKey::Space: return TPauseKey::Space;
    case TKey::P: return TPauseKey::P;
    case TKey::Right: return TPauseKey::Right;
    case TKey::N: return TPauseKey::N;
    // An empty optional equals no binding's key, so an unbound key falls through the handler's
    // loop without effect.
    default: return std::nullopt;
    }
}

// What a key the page passed on does in that window.
std::function<void(TKey)> PauseKeysOf(TPauseWindow window, TMoviePause& pause) {
    // The pause is held by reference, so the control panel must outlive both windows' handlers.
    return [window, &pause](TKey key) {
        const std::optional<TPauseKey> pauseKey = PauseKeyOf(key);
        for (const TPauseBinding& b : kPauseBindings)
            if (pauseKey == b.key && Takes(window, b)) Act(pause, b.act);
    };
}

}  // namespace

void UsePauseKeys(TDraw2D& drawingWindow, TControl_Panel& controlPanel) {
    drawingWindow.OnKey = PauseKeysOf(TPauseWindow::Drawing, controlPanel.Pause);
    controlPanel.OnKey = PauseKeysOf(TPauseWindow::Panel, controlPanel.Pause);
}

// Construct this while the caption is still the designed one, since later captions are built from
// this copy.
TPagePauseShown::TPagePauseShown(TDraw2D& drawingWindow, const TMoviePause& pause)
    : drawing_(drawingWindow), pause_(pause), caption_(drawingWindow.Caption()) {}

void TPagePauseShown::PauseChanged() {
    drawing_.SetCaption(CaptionWhile(pause_, caption_));
    forms::page::SetMovieState(pause_.Playing(), pause_.Paused());
}

}  // namespace additions::pause
