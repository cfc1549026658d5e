#include "ProgramAccessibility.h"

#include "i18n/qt/QtText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QTimer>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "NumbersText.h"
#include "SpeedAccessible.h"
#include "SpokenNotice.h"
#include "access/PaceInWords.h"
#include "forms/Accessible.h"
#include "forms/Button.h"
#include "forms/Image.h"
#include "forms/TrackBar.h"
#include "numbers/qt/NumbersView.h"
#include "numbers/qt/NumbersWindow.h"

namespace additions::access {

namespace {

QAccessibleInterface* Interface(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<numbers::TNumbersView*>(object)) return new TNumbersText(view);
    if (auto* window = dynamic_cast<numbers::TNumbersWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* slider = dynamic_cast<forms::TTrackBar*>(object)) return new TSpeedAccessible(slider);
    return nullptr;
}

// The keys that move the slider; one that leaves it where it was has met an end.
bool MovesSlider(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return key.modifiers() == Qt::NoModifier || key.modifiers() == Qt::KeypadModifier;
    default: return false;
    }
}

}  // namespace

TProgramAccessibility::TProgramAccessibility(TDraw2D& drawing, TControl_Panel& panel)
    : QObject(&drawing),
      panel_(&panel),
      narrator_(drawing, [this]() -> const TMoviePause* { return panel_ ? &panel_->Pause : nullptr; }),
      notice_(new TSpokenNotice(drawing)),
      pace_(panel.TrackBar1->Position()) {
    InstallInterfaces();
    forms::TTrackBar& speed = *panel.TrackBar1;
    forms::MakeAnewUnless<TSpeedAccessible>(speed);
    //: The speed slider's name for a screen reader; the slider's own label stays "Speed".
    speed.setAccessibleName(i18n::QTr("Accessible", "Speed"));
    ShowPace(speed.Position());
    connect(&speed, &QSlider::valueChanged, this, [this](int position) { ShowPace(position); });
    speed.installEventFilter(this);
    //: The picture's name for a screen reader.
    drawing.Image1->setAccessibleName(i18n::QTr("Accessible", "Drawing"));
    drawing.Image1->Describe = [this] { return Description(); };
    narrator_.OnAnnounce = [this, image = drawing.Image1] {
        QAccessibleEvent event(image, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
        notice_->Say(QString::fromStdString(narrator_.Notice()));
    };
    // After "Triangle" has drawn: its own handler runs first.
    connect(panel.Button1, &QAbstractButton::clicked, this, [this] { narrator_.SceneDrawn(); });
}

void TProgramAccessibility::InstallInterfaces() {
    static const bool installed = (QAccessible::installFactory(Interface), true);
    (void)installed;
}

QString TProgramAccessibility::PaceInWords(int position) {
    return QString::fromStdString(access::PaceInWords(position));
}

void TProgramAccessibility::ShowPace(int position) {
    if (!panel_) return;
    forms::TTrackBar& speed = *panel_->TrackBar1;
    speed.setAccessibleDescription(PaceInWords(position));
    // Spoken when the student moved it; a change from elsewhere is read with the slider.
    if (speed.hasFocus()) notice_->Say(QString::fromStdString(PaceAfterKey(pace_, position)));
    pace_ = position;
}

bool TProgramAccessibility::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && MovesSlider(*static_cast<QKeyEvent*>(event))) {
        // Once the slider has taken the key: a key that moved it has been told by now.
        const int before = pace_;
        QTimer::singleShot(0, this, [this, before] {
            if (panel_ && panel_->TrackBar1->Position() == before && pace_ == before)
                notice_->Say(QString::fromStdString(PaceAfterKey(before, before)));
        });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace additions::access
