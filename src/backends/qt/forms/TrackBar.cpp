#include "TrackBar.h"

#include "TrackBarStyle.h"

namespace forms {

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Vertical, parent) {
    // Position 1 at the top: the values grow downward, and so do the keys' steps.
    setInvertedAppearance(true);
    setInvertedControls(true);
    setTickPosition(QSlider::TicksRight);
    setFocusPolicy(Qt::StrongFocus);
    // The marks keep clear of the labels beside the slider. A widget does not own its style,
    // and the style must outlive it: the form that holds the slider frees the style after it.
    auto* style = new TTrackBarStyle;
    style->setParent(parent ? static_cast<QObject*>(parent) : this);
    setStyle(style);
}

}  // namespace forms
