#include "TrackBar.h"

namespace forms {

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Vertical, parent) {
    // Position 1 at the top: the values grow downward, and so do the keys' steps.
    setInvertedAppearance(true);
    setInvertedControls(true);
    setTickPosition(QSlider::TicksRight);
    setFocusPolicy(Qt::StrongFocus);
}

}  // namespace forms
