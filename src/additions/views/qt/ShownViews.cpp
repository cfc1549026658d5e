#include "ShownViews.h"

#include <QAbstractButton>
#include <QAction>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "forms/Button.h"
#include "forms/Image.h"
#include "forms/WindowAction.h"
#include "i18n/Catalogue.h"

namespace additions::views {

TShownViews::TShownViews(TDraw2D& drawing, TControl_Panel& panel)
    : QObject(&drawing), drawing_(drawing), layer_(drawing) {
    layer_.OnChange = [this](const picture::TRect& changed) { drawing_.Image1->LayerChanged(changed); };
    for (std::size_t i = 0; i < views::kViewNames.size(); ++i) {
        const views::TViewName& name = views::kViewNames[i];
        const QKeySequence key(QString(QChar::fromLatin1(name.key)));
        QAction* entry = forms::AddWindowAction(drawing, QString::fromUtf8(i18n::Tr("Views", name.menu)), {key});
        entry->setCheckable(true);
        entries_[i] = entry;
        const auto toggle = [this, view = name.view] { SetShown(layer_.Shown().Toggled(view)); };
        connect(entry, &QAction::triggered, this, toggle);
        // The same key in the control panel, as M shows "Numbers" from either window.
        connect(forms::AddWindowAction(panel, entry->text(), {key}), &QAction::triggered, this, toggle);
    }
    // After "Triangle" has drawn: its own handler runs first.
    connect(panel.Button1, &QAbstractButton::clicked, this, [this] { SceneDrawn(); });
}

void TShownViews::SetShown(views::TViewSet shown) {
    layer_.SetShown(shown);
    LayOver();
    FollowEntries();
}

void TShownViews::SceneDrawn() {
    layer_.SceneDrawn();
    LayOver();
}

// With no view shown there is nothing to lay over the picture, and nothing to pay for it.
void TShownViews::LayOver() { drawing_.Image1->SetLayer(layer_.LaidOver()); }

// An entry's own toggle has checked it already; the keys of the control panel have not.
void TShownViews::FollowEntries() {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        entries_[i]->setChecked(layer_.Shown().Has(views::kViewNames[i].view));
}

}  // namespace additions::views
