#include "PageNumbers.h"

#include <optional>
#include <string>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "forms/Page.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "numbers/NumbersLines.h"
#include "i18n/Catalogue.h"
#include "i18n/Languages.h"

namespace additions::numbers {

using forms::page::TEventKind;
using forms::page::TKey;
using forms::page::TKind;

namespace {

// Where the label's column of a line ends, in bytes: after labelWidth characters, where
// that column ends in a blank. None for a line without it, such as a sentence.
std::optional<std::size_t> LabelEnd(const std::string& line, int labelWidth) {
    int characters = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;
        if (characters++ == labelWidth) return line[i - 1] == ' ' ? std::optional(i) : std::nullopt;
    }
    return std::nullopt;
}

// The lines as the page shows them, each ending at its last character: the blanks that pad a
// last column would only widen the window. In a language that runs right to left a tab parts
// each line's label from its numbers: the page lays the label out in the reading direction
// and keeps the numbers left to right.
std::string Joined(const std::vector<std::string>& lines) {
    const bool rightToLeft = i18n::InUse().rightToLeft;
    std::string text;
    for (std::string line : lines) {
        const std::optional<std::size_t> labelEnd = rightToLeft ? LabelEnd(line, LabelWidth()) : std::nullopt;
        if (labelEnd) line.insert(*labelEnd, 1, '\t');
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    return text;
}

}  // namespace

TPageNumbers::TPageNumbers(TDraw2D& drawingWindow, TControl_Panel& controlPanel)
    : drawing_(drawingWindow),
      panel_(controlPanel),
      window_(forms::page::Make(TKind::Window, 0, 0, 0, 0, 0, "")),
      text_(forms::page::Make(TKind::Text, window_, 0, 0, 0, 0, "")) {
    forms::page::SetText(window_, i18n::Tr("Numbers", "Numbers"));
    forms::page::SetTextRoom(text_, WidestLine(), kMostLines);
    forms::Application.Listen(window_, [this](TEventKind kind, int value) {
        if (kind == TEventKind::Close) SetShown(false);
        else if (kind == TEventKind::Key && static_cast<TKey>(value) == TKey::M) SetShown(!shown_);
    });
    TakeKeys(drawingWindow, controlPanel);
    // "Triangle" sets a new base triangle, and the end of a run leaves the movies: either
    // changes what is shown when no movie plays.
    for (forms::TButton* button : {controlPanel.Button1, controlPanel.Button2}) {
        button->OnClick = [this, click = button->OnClick](forms::TObject* sender) {
            if (click) click(sender);
            Refresh();
        };
    }
}

void TPageNumbers::TakeKeys(TDraw2D& drawingWindow, TControl_Panel& controlPanel) {
    const auto take = [this](TKey key) {
        if (key != TKey::M) return false;
        SetShown(!shown_);
        return true;
    };
    forms::TakeKeysFirst(drawingWindow, take);
    forms::TakeKeysFirst(controlPanel, take);
}

// A hidden window only keeps the frame, without calling into the lines' making at all:
// Chromium's WebAssembly engine counts a call's cost by the size of the function it returns
// from, and a frame's call into that large function, however early it returned, made it
// "hot" within a run, so that the engine spent more compiling it anew than the whole run's
// drawing took.
void TPageNumbers::FrameDrawn(const TMovieFrame& frame) {
    frame_ = frame;
    if (shown_) Refresh();
}

void TPageNumbers::SetShown(bool shown) {
    shown_ = shown;
    Refresh();
    forms::page::SetVisible(window_, shown);
}

void TPageNumbers::Refresh() {
    if (!shown_) return;
    forms::page::SetText(text_, Joined(numbers::ShownLines(drawing_, panel_.Pause.Playing(), frame_)));
}

}  // namespace additions::numbers
