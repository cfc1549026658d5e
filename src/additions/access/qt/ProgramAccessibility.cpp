#include "ProgramAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "NumbersText.h"
#include "access/PaceInWords.h"
#include "forms/Button.h"
#include "forms/Image.h"
#include "forms/TrackBar.h"
#include "numbers/qt/NumbersView.h"
#include "numbers/qt/NumbersWindow.h"

namespace {

QAccessibleInterface* Interface(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<TNumbersView*>(object)) return new TNumbersText(view);
    if (auto* window = dynamic_cast<TNumbersWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

}  // namespace

TProgramAccessibility::TProgramAccessibility(TDraw2D& drawing, TControl_Panel& panel)
    : QObject(&drawing), panel_(&panel),
      narrator_(drawing, [this]() -> const TMoviePause* { return panel_ ? &panel_->Pause : nullptr; }) {
    static const bool installed = (QAccessible::installFactory(Interface), true);
    (void)installed;
    forms::TTrackBar& speed = *panel.TrackBar1;
    speed.setAccessibleName(QStringLiteral("Speed"));
    ShowPace(speed.Position());
    connect(&speed, &QSlider::valueChanged, this, [this](int position) { ShowPace(position); });
    drawing.Image1->setAccessibleName(QStringLiteral("Drawing"));
    drawing.Image1->Describe = [this] { return Description(); };
    narrator_.OnAnnounce = [image = drawing.Image1] {
        QAccessibleEvent event(image, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    };
    // After "Triangle" has drawn: its own handler runs first.
    connect(panel.Button1, &QAbstractButton::clicked, this, [this] { narrator_.SceneDrawn(); });
}

QString TProgramAccessibility::PaceInWords(int position) { return QString::fromStdString(::PaceInWords(position)); }

void TProgramAccessibility::ShowPace(int position) {
    if (panel_) panel_->TrackBar1->setAccessibleDescription(PaceInWords(position));
}
