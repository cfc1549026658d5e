#include "PageViews.h"

#include <optional>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "forms/Button.h"
#include "forms/Image.h"
#include "forms/Page.h"

namespace additions::views {

using forms::page::TKey;

namespace {

// The page passes the digits as View1 to View4 and the letter as its own key.
TKey PageKey(char key) {
    return key == 'E' ? TKey::ViewE : static_cast<TKey>(static_cast<int>(TKey::View1) + (key - '1'));
}

std::optional<views::TView> ViewOf(TKey key) {
    for (const views::TViewName& name : views::kViewNames)
        if (key == PageKey(name.key)) return name.view;
    return std::nullopt;
}

}  // namespace

TPageViews::TPageViews(TDraw2D& drawingWindow, TControl_Panel& controlPanel)
    : drawing_(drawingWindow), layer_(drawingWindow) {
    layer_.OnChange = [this](const picture::TRect& changed) { drawing_.Image1->LayerChanged(changed); };
    TakeKeys(drawingWindow, controlPanel);
    // After "Triangle" has drawn.
    forms::TButton& triangle = *controlPanel.Button1;
    triangle.OnClick = [this, draw = triangle.OnClick](forms::TObject* sender) {
        if (draw) draw(sender);
        layer_.SceneDrawn();
        LayOver();
    };
}

// With no view shown there is nothing to lay over the picture, and nothing to pay for it.
void TPageViews::LayOver() { drawing_.Image1->SetLayer(layer_.LaidOver()); }

void TPageViews::TakeKeys(TDraw2D& drawingWindow, TControl_Panel& controlPanel) {
    const auto take = [this](TKey key) {
        const std::optional<views::TView> view = ViewOf(key);
        if (view) Toggle(*view);
        return view.has_value();
    };
    forms::TakeKeysFirst(drawingWindow, take);
    forms::TakeKeysFirst(controlPanel, take);
}

void TPageViews::Toggle(views::TView view) { SetShown(layer_.Shown().Toggled(view)); }

void TPageViews::SetShown(views::TViewSet shown) {
    layer_.SetShown(shown);
    LayOver();
    forms::page::SetShownViews(layer_.Shown().Bits());
}

}  // namespace additions::views
