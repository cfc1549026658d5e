/*
 * Sets up Qt widgets as form controls, fixing focus and look at construction and passing button
 * clicks to the program's handler.
 */
#include "Controls.h"

#include "Application.h"

namespace forms {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, [this] {
        // Through Dispatch, an exception ends the handler here instead of unwinding into Qt's
        // signal code.
        if (OnClick) Application.Dispatch([this] { OnClick(this); });
    });
}

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::NoFocus); }

void TStaticText::SetCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
    // Outside a layout, setText leaves the widget's size alone, so a longer caption would be cut
    // off.
    adjustSize();
}

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Vertical, parent) {
    // Position 1 at the top: the values grow downward, and so do the keys' steps.
    setInvertedAppearance(true);
    setInvertedControls(true);
    setTickPosition(QSlider::TicksRight);
    setFocusPolicy(Qt::StrongFocus);
}

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

}  // namespace forms
