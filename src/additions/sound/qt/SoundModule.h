#pragma once
// The desktop's "Sound" comes in a module of its own, the player and Qt Multimedia with it:
// the program loads it when its additions are made, after both windows are on the screen,
// so that the libraries of sound (Qt Multimedia, the sound server's client, the codecs they
// bring) are neither mapped nor relocated before the windows show.
class QMenu;
class TControl_Panel;
class TDraw2D;

namespace additions::sound {

class TDesktopSound;

// The module's two entries, by name and type: the player made on the windows (the drawing
// window owns it), and its entries added to a menu.
inline constexpr const char* kMakerName = "geomovies_make_desktop_sound";
inline constexpr const char* kEntriesName = "geomovies_add_sound_entries";
using TMaker = TDesktopSound* (*)(TDraw2D& window, TControl_Panel& panel);
using TAddEntries = void (*)(TDesktopSound& sound, QMenu& menu);

// The player from the module, with the module's way of adding its entries to a menu; none,
// said once on the command line's error output, where the module cannot be loaded: the
// program goes on without "Sound".
struct TLoadedSound {
    TDesktopSound* sound = nullptr;
    TAddEntries addEntries = nullptr;
};
TLoadedSound LoadDesktopSound(TDraw2D& window, TControl_Panel& panel);

}  // namespace additions::sound
