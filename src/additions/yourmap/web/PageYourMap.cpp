/*
 * Turns page events into changes of one chain of maps, and writes that chain back to the page's
 * controls. The constructor makes the elements, which are plain integer handles, then attaches the
 * handlers, takes the Y key and fills in the controls. A handler changes chain_ and then calls
 * ShowChoice, which redraws from chain_ alone, so the controls hold no second copy of the maps.
 * The one selection kept outside the chain is preset_, which must go back to 0 when the entries
 * stop being that preset's.
 */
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

// Buttons are wrapped in a TButton for its OnClick; the other controls stay bare handles, heard
// through Application.Listen.
std::unique_ptr<forms::TButton> Button(int parent, const std::string& caption) {
    return std::make_unique<forms::TButton>(Laid(TKind::Button, parent, caption));
}

}  // namespace

// The window comes first because its handle is the parent of what follows. All controls must exist
// before Listen, which dereferences the buttons, and before ShowChoice, which writes to nearly
// every one.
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
            // Row 1, column 0 gives 2, the entry c; Typed and ShowChoice use the same index into
            // the choice's entries.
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
    MakeChainControls();
    Listen();
    TakeKeys(drawingWindow, controlPanel);
    ShowChoice();
}

// Defined here, where TButton is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete one.
TPageYourMap::~TPageYourMap() = default;

// The handlers capture this, so the object must stay at its address and outlive the events sent to
// it.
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
        // The upper bound is inclusive because of the extra first line: with five presets, 5 is
        // the last one, while 6 or -1 falls back to 0.
        preset_ = value >= 0 && value <= static_cast<int>(kPresets.size()) ? value : 0;
        Chosen();
    });
    // A new parameter applies the chosen preset again. With preset_ at 0 the entries stay as they
    // are, and the text waits until a preset is picked.
    forms::Application.Listen(parameter_, [this](TEventKind kind, int) {
        if (kind == TEventKind::Input) Chosen();
    });
    // Each radio sets its own path, and ShowChoice then writes both radios, so that exactly one is
    // marked.
    const auto listenToRadio = [this](int radio, TPath path) {
        forms::Application.Listen(radio, [this, path](TEventKind kind, int) {
            if (kind != TEventKind::Input) return;
            chain_.Current().SetPath(path);
            ShowChoice();
        });
    };
    listenToRadio(straight_, TPath::Straight);
    listenToRadio(turning_, TPath::Turning);
    play_->OnClick = [this](forms::TObject*) { Play(); };
    inverse_->OnClick = [this](forms::TObject*) {
        chain_.Invert();
        ShowChoice();
    };
    ListenToChain();
}

void TPageYourMap::MakeChainControls() {
    const int row = Laid(TKind::Row, window_);
    maps_ = Laid(TKind::Choice, row, "");
    forms::page::SetAccessibleName(maps_, i18n::Tr("YourMapWindow", "Map edited"));
    add_ = Button(row, i18n::Tr("YourMapWindow", "Add Map"));
    remove_ = Button(row, i18n::Tr("YourMapWindow", "Remove Map"));
    swap_ = Button(row, i18n::Tr("YourMapWindow", "Swap with Next"));
    product_ = Laid(TKind::Output, window_);
    forms::page::SetAccessibleName(product_, i18n::Tr("YourMapWindow", "The product"));
}

void TPageYourMap::ListenToChain() {
    forms::Application.Listen(maps_, [this](TEventKind kind, int value) {
        // A negative value is turned away before the cast, which would make -1 a huge index.
        if (kind != TEventKind::Input || value < 0) return;
        chain_.Select(static_cast<std::size_t>(value));
        ChainChanged();
    });
    add_->OnClick = [this](forms::TObject*) {
        chain_.Add();
        ChainChanged();
    };
    remove_->OnClick = [this](forms::TObject*) {
        chain_.Remove();
        ChainChanged();
    };
    swap_->OnClick = [this](forms::TObject*) {
        chain_.SwapWithNext();
        ChainChanged();
    };
}

void TPageYourMap::ChainChanged() {
    // The preset picked belonged to the map edited before. If it stayed, typing a parameter would
    // write that preset over the map now selected.
    AsTyped();
    ShowChoice();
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

// shown_ is set before ShowChoice, which reads it to decide whether the page is told of the maps
// or given two empty strings.
void TPageYourMap::SetShown(bool shown) {
    shown_ = shown;
    forms::page::SetVisible(window_, shown);
    ShowChoice();
}

// The chain is set before SetShown, whose refresh then shows the new maps, even if the window was
// open already.
void TPageYourMap::Show(const TChain& chain) {
    chain_.Set(chain);
    AsTyped();
    SetShown(true);
}

void TPageYourMap::Play() {
    // The Play button is disabled by the same test, but Play can also be called without the
    // button.
    if (!chain_.Ready()) return;
    // A copy: what is typed while the movie plays changes the choice, not the movie.
    const TChain chain = chain_.Chain();
    PlayChain(chain);
}

void TPageYourMap::Typed(int entry) {
    chain_.Current().Type(entry, forms::page::TextOf(entries_[entry]));
    chain_.Edited();
    // An entry typed by hand ends the preset; otherwise the next change of the parameter would
    // overwrite it.
    AsTyped();
    ShowChoice();
}

// The first of the choice's entries is the map as typed, which picks nothing.
void TPageYourMap::Chosen() {
    if (preset_ == 0) return;
    // The parameter's letter and what it is until one is typed: "k = 2", "θ = 30"; greyed
    // out for the maps that have none.
    const TPresetInfo& info = kPresets[preset_ - 1];
    // A preset without a parameter has a null pointer here, which must not reach std::string; the
    // condition gives an empty placeholder instead.
    forms::page::SetPlaceholder(
        parameter_, info.parameter ? std::string(info.parameter) + " = " + std::to_string(info.byDefault) : "");
    forms::page::SetEnabled(parameter_, info.parameter != nullptr);
    // The parameter's text is passed on as it stands, including what was typed for an earlier
    // preset.
    chain_.Current().Choose(preset_ - 1, forms::page::TextOf(parameter_));
    chain_.Edited();
    ShowChoice();
}

void TPageYourMap::AsTyped() {
    preset_ = 0;
    forms::page::SetValue(presets_, 0);
}

// The entries as the choice holds them; the one being typed keeps its text and its caret,
// since the page changes an entry only where the text differs.
void TPageYourMap::ShowChoice() {
    for (int i = 0; i < 4; ++i) forms::page::SetText(entries_[i], chain_.Current().Entries()[i]);
    forms::page::SetValue(straight_, chain_.Current().Path() == TPath::Straight);
    forms::page::SetValue(turning_, chain_.Current().Path() == TPath::Turning);
    forms::page::SetEnabled(play_->Handle(), chain_.Ready());
    forms::page::SetText(name_, Lines(chain_.Current().Name()));
    forms::page::SetText(problem_, chain_.Problem());
    // The list of names is replaced before the index is set, since the index counts in the new
    // list: after an Add or a Remove the old list has another length.
    forms::page::SetText(maps_, Lines(chain_.MapNames()));
    forms::page::SetValue(maps_, static_cast<int>(chain_.Index()));
    forms::page::SetEnabled(add_->Handle(), chain_.CanAdd());
    forms::page::SetEnabled(remove_->Handle(), chain_.CanRemove());
    forms::page::SetEnabled(swap_->Handle(), chain_.CanSwap());
    forms::page::SetText(product_, Lines(chain_.ProductName()));
    // The recording and the link take the maps in a row as the command line does, a map and
    // a path for each, separated by semicolons.
    std::string maps, paths;
    // Both strings grow in step, so the nth path belongs to the nth map: two turning maps 1,2,0,1
    // give "1,2,0,1;1,2,0,1" and "turning;turning".
    for (const TChainLink& link : chain_.Chain()) {
        maps += (maps.empty() ? "" : ";") + MapField(link.map);
        paths += (paths.empty() ? "" : ";") + PathWord(link.path);
    }
    if (shown_) forms::page::SetYourMap(maps, paths);
    else forms::page::SetYourMap("", "");
}

}  // namespace additions::yourmap
