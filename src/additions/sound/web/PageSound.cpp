/*
 * Joins a sound follower to the page: keys from either window switch it or choose its corner, its
 * samples go out through PlaySound, and its changes through SetSound.
 */
#include "PageSound.h"

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "forms/Form.h"
#include "forms/Page.h"
#include "forms/TrackBar.h"

namespace additions::sound {

using forms::page::TKey;

namespace {

// The menu's corners, in TCorner's order.
constexpr TKey kFollowKeys[] = {TKey::FollowA, TKey::FollowB, TKey::FollowC};

}  // namespace

// Both lambdas read the global Control_Panel at each call, not controlPanel, so a null one gives
// no Pause and the value 50.
TPageSound::TPageSound(TDraw2D& drawingWindow, TControl_Panel& controlPanel)
    : follower_(
          drawingWindow, [] { return Control_Panel ? &Control_Panel->Pause : nullptr; },
          [] { return Control_Panel ? Control_Panel->TrackBar1->Position() * kMillisecondsPerSliderStep : 50; }) {
    follower_.OnSamples = [](const TSamples& samples) {
        forms::page::PlaySound(samples.data(), static_cast<int>(samples.size()));
    };
    // This callback and the key handler below hold this object's address, so it must outlive their
    // use.
    follower_.OnChange = [this] { forms::page::SetSound(follower_.On(), static_cast<int>(follower_.Corner())); };
    const auto take = [this](TKey key) {
        if (key == TKey::Sound) {
            follower_.Toggle();
            return true;
        }
        for (int c = 0; c < 3; ++c)
            if (key == kFollowKeys[c]) {
                follower_.Follow(static_cast<TCorner>(c));
                return true;
            }
        return false;
    };
    forms::TakeKeysFirst(drawingWindow, take);
    forms::TakeKeysFirst(controlPanel, take);
}

}  // namespace additions::sound
