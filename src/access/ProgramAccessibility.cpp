/*
 * Tells assistive technology what the controls and the drawing are and when the picture changes.
 * The constructor ties the slider and the button to handlers here, while FrameDrawn and
 * PauseChanged take in the movie's progress. They share shows_, wasPlaying_ and wasPaused_, so
 * that running frames after the first raise no event. No description is stored: Description()
 * builds one from the live values whenever the picture asks through Describe.
 */
#include "ProgramAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ControlPanel.h"
#include "Graph2d_2005.h"
#include "NumbersText.h"
#include "PaceInWords.h"
#include "forms/Button.h"
#include "forms/Image.h"
#include "forms/TrackBar.h"
#include "numbers/NumbersView.h"
#include "numbers/NumbersWindow.h"

namespace {

// A null result passes the object on to Qt's other interface factories.
QAccessibleInterface* Interface(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<TNumbersView*>(object)) return new TNumbersText(view);
    if (auto* window = dynamic_cast<TNumbersWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

}  // namespace

TProgramAccessibility::TProgramAccessibility(TDraw2D& drawing, TControl_Panel& panel, TNumbersWindow& numbers)
    : QObject(&drawing), drawing_(drawing), panel_(&panel), numbers_(numbers) {
    // The static local makes the installation happen once per process, however many of these
    // objects are built.
    static const bool installed = (QAccessible::installFactory(Interface), true);
    (void)installed;
    forms::TTrackBar& speed = *panel.TrackBar1;
    speed.setAccessibleName(QStringLiteral("Speed"));
    // valueChanged reports later moves only, so the starting position is described here.
    ShowPace(speed.Position());
    connect(&speed, &QSlider::valueChanged, this, [this](int position) { ShowPace(position); });
    drawing.Image1->setAccessibleName(QStringLiteral("Drawing"));
    drawing.Image1->Describe = [this] { return Description(); };
    // After "Triangle" has drawn: its own handler runs first.
    connect(panel.Button1, &QAbstractButton::clicked, this, [this] {
        // Set before the event goes out, since a reader may ask for the description while handling
        // it.
        shows_ = TPictureState::TShows::Scene;
        Announce();
    });
}

QString TProgramAccessibility::PaceInWords(int position) { return QString::fromStdString(::PaceInWords(position)); }

void TProgramAccessibility::ShowPace(int position) {
    if (panel_) panel_->TrackBar1->setAccessibleDescription(PaceInWords(position));
}

void TProgramAccessibility::FrameDrawn() {
    // Read before the flag is set: of three running frames only the first announces.
    const bool starts = !wasPlaying_;
    wasPlaying_ = true;
    // A frame while paused is a step.
    if (starts || (panel_ && panel_->Pause.Paused())) Announce();
}

void TProgramAccessibility::PauseChanged() {
    if (!panel_) return;
    const TMoviePause& pause = panel_->Pause;
    if (!pause.Playing()) {
        // Without a frame since the last stop there was no run to end, so shows_ keeps its value.
        if (wasPlaying_) shows_ = TPictureState::TShows::AfterRun;
        wasPlaying_ = false;
        wasPaused_ = false;
        return Announce();
    }
    if (pause.Paused() != wasPaused_) {
        wasPaused_ = pause.Paused();
        Announce();
    }
}

std::string TProgramAccessibility::Description() const {
    TPictureState state;
    const bool playing = panel_ && panel_->Pause.Playing();
    if (!drawing_.Image1->Bitmap()) return DescribePicture(state);
    // While playing but before the first frame, the choice falls through to shows_.
    if (playing && numbers_.LastFrame()) {
        state.shows = TPictureState::TShows::Frame;
        state.frame = numbers_.LastFrame();
        state.paused = panel_->Pause.Paused();
        return DescribePicture(state);
    }
    state.shows = shows_;
    if (shows_ == TPictureState::TShows::AfterRun) {
        state.corners = {drawing_.ShownA, drawing_.ShownB, drawing_.ShownC};
    } else if (shows_ == TPictureState::TShows::Scene) {
        state.corners = {drawing_.VertexA, drawing_.VertexB, drawing_.VertexC};
        // One try covers both axes: if either range is refused, the whole scene is told as
        // Nothing.
        try {
            state.across = drawing_.AxisTicks(drawing_.XMin, drawing_.XMax);
            state.up = drawing_.AxisTicks(drawing_.YMin, drawing_.YMax);
        } catch (const AxisRangeError&) {
            state.shows = TPictureState::TShows::Nothing;
        }
    }
    return DescribePicture(state);
}

void TProgramAccessibility::Announce() {
    ++announcements_;
    // The event can live on the stack because updateAccessibility does not take ownership.
    QAccessibleEvent event(drawing_.Image1, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
