#include "PageYourMap.h"

#include <functional>
#include <string>
#include <vector>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Page.h"
#include "i18n/Catalogue.h"
#include "yourmap/MapField.h"
#include "yourmap/MapMovie.h"

namespace additions::yourmap {

using forms::page::TEventKind;
using forms::page::TKey;
using forms::page::TKind;

namespace {

// An element the page lays out in the window, after the one made before it.
int Laid(TKind kind, int parent, const std::string& text = "") {
    return forms::page::Make(kind, parent, 0, 0, 0, 0, text);
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

// The ready-made maps as the choice lists them: first the map as typed, under the choice's name.
std::string PresetLines() {
    std::string lines = i18n::Tr("YourMapWindow", "Ready-made maps");
    for (const TPresetInfo& preset : kPresets) lines += std::string("\n") + i18n::Tr("YourMap", preset.label);
    return lines;
}

std::unique_ptr<forms::TButton> Button(int parent, const std::string& caption) {
    return std::make_unique<forms::TButton>(Laid(TKind::Button, parent, caption));
}

}  // namespace

TPageYourMap::TPageYourMap(TDraw2D& drawingWindow, TControl_Panel& controlPanel)
    : window_(forms::page::Make(TKind::Window, 0, 0, 0, 0, 0, "")) {
    forms::page::SetText(window_, i18n::Tr("Description", "Your Map"));
    Laid(TKind::Paragraph, window_,
         i18n::Tr("YourMapWindow",
                  "(x, y) \u21a6 (a\u00b7x + b\u00b7y, c\u00b7x + d\u00b7y): the first column is "
                  "where (1, 0) goes, the second where (0, 1) goes."));
    // The matrix, a row at a time: a and b above, c and d below.
    for (int row = 0; row < 2; ++row) {
        const int line = Laid(TKind::Row, window_);
        for (int column = 0; column < 2; ++column) {
            const int i = 2 * row + column;
            entries_[i] = Laid(TKind::Entry, line);
            forms::page::SetAccessibleName(entries_[i], TMapChoice::EntryLabel(i));
        }
    }
    const int ready = Laid(TKind::Row, window_);
    presets_ = Laid(TKind::Choice, ready, PresetLines());
    forms::page::SetAccessibleName(presets_, i18n::Tr("YourMapWindow", "Ready-made maps"));
    parameter_ = Laid(TKind::Entry, ready);
    forms::page::SetAccessibleName(parameter_, i18n::Tr("YourMapWindow", "Parameter"));
    const int path = Laid(TKind::Row, window_);
    straight_ = Laid(TKind::Radio, path, i18n::Tr("YourMapWindow", "Straight"));
    turning_ = Laid(TKind::Radio, path, i18n::Tr("YourMapWindow", "Turning"));
    const int buttons = Laid(TKind::Row, window_);
    play_ = Button(buttons, i18n::Tr("YourMapWindow", "Play"));
    inverse_ = Button(buttons, i18n::Tr("YourMapWindow", "Inverse"));
    name_ = Laid(TKind::Output, window_);
    forms::page::SetAccessibleName(name_, i18n::Tr("YourMapWindow", "The map"));
    problem_ = Laid(TKind::Alert, window_);
    Listen();
    TakeKeys(drawingWindow, controlPanel);
    ShowChoice();
}

TPageYourMap::~TPageYourMap() = default;

void TPageYourMap::Listen() {
    forms::Application.Listen(window_, [this](TEventKind kind, int value) {
        if (kind == TEventKind::Close) SetShown(false);
        else if (kind == TEventKind::Key && static_cast<TKey>(value) == TKey::Y) SetShown(!shown_);
    });
    for (int i = 0; i < 4; ++i)
        forms::Application.Listen(entries_[i], [this, i](TEventKind kind, int) {
            if (kind == TEventKind::Input) Typed(i);
        });
    forms::Application.Listen(presets_, [this](TEventKind kind, int value) {
        if (kind != TEventKind::Input) return;
        preset_ = value >= 0 && value <= static_cast<int>(kPresets.size()) ? value : 0;
        Chosen();
    });
    forms::Application.Listen(parameter_, [this](TEventKind kind, int) {
        if (kind == TEventKind::Input) Chosen();
    });
    const auto listenToRadio = [this](int radio, TPath path) {
        forms::Application.Listen(radio, [this, path](TEventKind kind, int) {
            if (kind != TEventKind::Input) return;
            choice_.SetPath(path);
            ShowChoice();
        });
    };
    listenToRadio(straight_, TPath::Straight);
    listenToRadio(turning_, TPath::Turning);
    play_->OnClick = [this](forms::TObject*) { Play(); };
    inverse_->OnClick = [this](forms::TObject*) {
        choice_.Invert();
        ShowChoice();
    };
}

void TPageYourMap::TakeKeys(TDraw2D& drawingWindow, TControl_Panel& controlPanel) {
    const auto take = [this](TKey key) {
        if (key != TKey::Y) return false;
        SetShown(!shown_);
        return true;
    };
    forms::TakeKeysFirst(drawingWindow, take);
    forms::TakeKeysFirst(controlPanel, take);
}

void TPageYourMap::SetShown(bool shown) {
    shown_ = shown;
    forms::page::SetVisible(window_, shown);
    ShowChoice();
}

void TPageYourMap::Show(const TNamedMap& map, TPath path) {
    choice_.Set(map, path);
    AsTyped();
    SetShown(true);
}

void TPageYourMap::Play() {
    if (!choice_.Ready()) return;
    // A copy: what is typed while the movie plays changes the choice, not the movie.
    const TNamedMap map = choice_.Map();
    PlayMap(map, choice_.Path());
}

void TPageYourMap::Typed(int entry) {
    choice_.Type(entry, forms::page::TextOf(entries_[entry]));
    AsTyped();
    ShowChoice();
}

// The first of the choice's entries is the map as typed, which picks nothing.
void TPageYourMap::Chosen() {
    if (preset_ == 0) return;
    // The parameter's letter and what it is until one is typed: "k = 2", "θ = 30"; greyed
    // out for the maps that have none.
    const TPresetInfo& info = kPresets[preset_ - 1];
    forms::page::SetPlaceholder(
        parameter_, info.parameter ? std::string(info.parameter) + " = " + std::to_string(info.byDefault) : "");
    forms::page::SetEnabled(parameter_, info.parameter != nullptr);
    choice_.Choose(preset_ - 1, forms::page::TextOf(parameter_));
    ShowChoice();
}

void TPageYourMap::AsTyped() {
    preset_ = 0;
    forms::page::SetValue(presets_, 0);
}

// The entries as the choice holds them; the one being typed keeps its text and its caret,
// since the page changes an entry only where the text differs.
void TPageYourMap::ShowChoice() {
    for (int i = 0; i < 4; ++i) forms::page::SetText(entries_[i], choice_.Entries()[i]);
    forms::page::SetValue(straight_, choice_.Path() == TPath::Straight);
    forms::page::SetValue(turning_, choice_.Path() == TPath::Turning);
    forms::page::SetEnabled(play_->Handle(), choice_.Ready());
    forms::page::SetText(name_, Lines(choice_.Name()));
    forms::page::SetText(problem_, choice_.Problem());
    if (shown_) forms::page::SetYourMap(MapField(choice_.Map()), PathWord(choice_.Path()));
    else forms::page::SetYourMap("", "");
}

}  // namespace additions::yourmap
