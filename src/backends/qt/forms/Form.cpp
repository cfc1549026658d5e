#include "Form.h"

#include <QCloseEvent>

#include "Accessible.h"
#include "Application.h"
#include "StaticText.h"

namespace forms {

TForm::TForm() : QWidget(nullptr) {
    // Whoever makes forms gets them described to assistive technology.
    static const bool described = (InstallAccessibility(), true);
    (void)described;
}

std::string TForm::Caption() const { return windowTitle().toStdString(); }

void TForm::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void TForm::SetVisible(bool visible) {
    setVisible(visible);
    if (!visible) return;
    // The window is mapped by now; its labels take their sizes before it first paints.
    SizeWaitingTexts(*this);
    activateWindow();
}

void TForm::SetBounds(int left, int top, int width, int height) {
    move(left, top);
    // An outer size of 408 by 327 leaves a client area of 400 by 300.
    resize(width - kFrameAllowance.width(), height - kFrameAllowance.height());
}

void TForm::closeEvent(QCloseEvent* event) {
    bool hideIt = true;
    Application.FormCloseRequested(*this, hideIt);
    if (hideIt) event->accept();
    else event->ignore();
}

}  // namespace forms
