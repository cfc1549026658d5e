// The module's entries: the player made on the windows, and its entries added to a menu.
#include "DesktopSound.h"
#include "SoundModule.h"

#include <type_traits>

using additions::sound::TDesktopSound;

extern "C" Q_DECL_EXPORT TDesktopSound* geomovies_make_desktop_sound(TDraw2D& window, TControl_Panel& panel) {
    return new TDesktopSound(window, panel);
}

extern "C" Q_DECL_EXPORT void geomovies_add_sound_entries(TDesktopSound& sound, QMenu& menu) { sound.AddTo(menu); }

static_assert(std::is_same_v<decltype(&geomovies_make_desktop_sound), additions::sound::TMaker>);
static_assert(std::is_same_v<decltype(&geomovies_add_sound_entries), additions::sound::TAddEntries>);
