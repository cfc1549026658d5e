/*
 * Gives a frame a one-pixel raised edge and a filled background.
 */
#include "Panel.h"

namespace forms {

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

}  // namespace forms
