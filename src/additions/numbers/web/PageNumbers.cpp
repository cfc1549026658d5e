#include "PageNumbers.h"

#include <string>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "forms/Page.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "numbers/NumbersLines.h"
#include "i18n/Catalogue.h"

namespace additions::numbers {

using forms::page::TEventKind;
using forms::page::TKey;
using forms::page::TKind;

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

}  // namespace

TPageNumbers::TPageNumbers(TDraw2D& drawingWindow, TControl_Panel& controlPanel)
    : drawing_(drawingWindow),
      panel_(controlPanel),
      window_(forms::page::Make(TKind::Window, 0, 0, 0, 0, 0, "")),
      text_(forms::page::Make(TKind::Text, window_, 0, 0, 0, 0, "")) {
    forms::page::SetText(window_, i18n::Tr("Numbers", "Numbers"));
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

void TPageNumbers::FrameDrawn(const TMovieFrame& frame) {
    frame_ = frame;
    Refresh();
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
