#include "StaticText.h"

namespace forms {

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::NoFocus); }

void TStaticText::SetCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
    waiting_ = !window()->isVisible();
    if (!waiting_) return adjustSize();
    // A window shown some other way than its form's SetVisible: the first pass of the loop.
    QMetaObject::invokeMethod(this, &TStaticText::SizeIfWaiting, Qt::QueuedConnection);
}

void TStaticText::SizeIfWaiting() {
    if (!waiting_) return;
    waiting_ = false;
    adjustSize();
}

void SizeWaitingTexts(QWidget& window) {
    for (TStaticText* text : window.findChildren<TStaticText*>()) text->SizeIfWaiting();
}

}  // namespace forms
