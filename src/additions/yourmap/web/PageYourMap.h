#pragma once
// The "Your Map" window on the page: the same window as the desktop's, made of the browser's
// own controls and held by the same choice. The explaining line, the four entries laid out
// as the matrix, the ready-made maps with their parameter, the path, Play and Inverse, the
// map's exact name and the refusal of an entry that cannot be read, which a screen reader
// hears at once. Hidden at first; Y in either of the program's windows, or "Your Map…" in
// the picture's menu, shows or hides it, and its close box hides it. What is typed is only
// ever read as text, by the entry reader.
#include <array>
#include <memory>

#include "yourmap/ChainChoice.h"

class TDraw2D;
class TControl_Panel;

namespace forms {
class TButton;
}

namespace additions::yourmap {

class TPageYourMap {
public:
    // Takes the Y key of both windows.
    TPageYourMap(TDraw2D& drawingWindow, TControl_Panel& controlPanel);
    ~TPageYourMap();
    TPageYourMap(const TPageYourMap&) = delete;
    TPageYourMap& operator=(const TPageYourMap&) = delete;

    void SetShown(bool shown);
    bool Shown() const { return shown_; }
    // The map edited: the first, or the one chosen in the row.
    const TMapChoice& Choice() const { return chain_.Current(); }
    // From a link: the window shows that map on that path.
    void Show(const TChain& chain);
    TChain Chain() const { return chain_.Chain(); }
    // Plays the chosen map, as Play does: from the program's loop, returning when it ends.
    void Play();

private:
    void TakeKeys(TDraw2D& drawingWindow, TControl_Panel& controlPanel);
    void Listen();
    void Typed(int entry);
    void Chosen();
    // The ready-made maps back at their first entry, the map as typed.
    void AsTyped();
    // The window as the choice stands, and the page told of the map it records.
    void ShowChoice();
    void MakeChainControls();
    void ListenToChain();
    void ChainChanged();

    TChainChoice chain_;
    bool shown_ = false;
    int window_;
    std::array<int, 4> entries_{};
    int presets_;
    int preset_ = 0;  // chosen in presets_: 0 for the map as typed, else kPresets' index + 1
    int parameter_;
    int straight_;
    int turning_;
    std::unique_ptr<forms::TButton> play_;
    std::unique_ptr<forms::TButton> inverse_;
    int name_;
    int problem_;
    int maps_ = 0;  // the maps in a row: which one the entries edit
    std::unique_ptr<forms::TButton> add_, remove_, swap_;
    int product_ = 0;
};

}  // namespace additions::yourmap
