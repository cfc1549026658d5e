/*
 * Keeps a label out of keyboard focus and refits it whenever its caption changes.
 */
#include "StaticText.h"

namespace forms {

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::NoFocus); }

void TStaticText::SetCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
    adjustSize();
}

}  // namespace forms
