/*
 * Turns a form's design values into live Qt widgets. Every control is made as a child of the form
 * or of a panel, so the parent deletes it and the returned pointers are only borrowed. Show
 * belongs after the makers: Qt leaves a child added to a visible parent hidden, and the focus
 * search sees only controls that exist by then.
 */
#include "FormBuilder.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTimer>

#include "Application.h"
#include "QtFont.h"
#include "Form.h"

namespace forms {
namespace build {

namespace {

void Place(QWidget& widget, Bounds b) { widget.setGeometry(b.left, b.top, b.width, b.height); }

QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace

void ApplyForm(TForm& form, const char* caption, Bounds bounds, bool useColor, TColor color, const FontDesign& font) {
    form.SetCaption(caption);
    // The offset moves the form alone; controls follow, since their bounds are relative to their
    // parent.
    const QPoint moved = Application.DesignOffset();
    form.SetBounds(bounds.left + moved.x(), bounds.top + moved.y(), bounds.width, bounds.height);
    if (useColor) {
        QPalette palette = form.palette();
        palette.setColor(QPalette::Window, ToQColor(color));
        form.setPalette(palette);
        form.setAutoFillBackground(true);
    }
    // Children without a font of their own inherit this one. A height of -11 asks for 11-pixel
    // type, while 11 asks for a whole cell of at most 11 pixels.
    form.setFont(ToQFont(font.name, font.height, Smoothing::Smooth));
    if (Application.WindowIcon()) GiveIconOnceShown(form, Application.WindowIcon());
}

TButton* MakeButton(TForm& parent, Bounds bounds, const char* caption) {
    auto* button = new TButton(&parent);
    button->setText(QString::fromUtf8(caption));
    Place(*button, bounds);
    return button;
}

TStaticText* MakeStaticText(TForm& parent, Bounds bounds, const char* caption, const FontDesign& font) {
    auto* text = new TStaticText(&parent);
    Place(*text, bounds);
    text->setFont(ToQFont(font.name, font.height, Smoothing::Smooth));
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.color));
    text->setPalette(palette);
    // Comes after the font because a label in a visible window sizes itself at once, by that
    // font's metrics; the design's width and height then give way to the text's.
    text->SetCaption(caption);
    return text;
}

TTrackBar* MakeTrackBar(TForm& parent, Bounds bounds, const TrackBarSettings& s) {
    auto* bar = new TTrackBar(&parent);
    Place(*bar, bounds);
    // The range precedes the position, which Qt clamps to it: under the default 0 to 99, a
    // position of 150 would become 99.
    bar->setRange(s.min, s.max);
    bar->setValue(s.position);
    bar->setTickInterval(s.frequency);
    bar->setSingleStep(s.lineSize);
    bar->setPageStep(s.pageSize);
    return bar;
}

TTimer* MakeTimer(TForm& owner, int interval, bool enabled) {
    auto* timer = new TTimer(&owner);
    timer->SetInterval(interval);
    timer->SetEnabled(enabled);
    return timer;
}

TPanel* MakePanel(TForm& parent, Bounds bounds) {
    auto* panel = new TPanel(&parent);
    Place(*panel, bounds);
    return panel;
}

// The bounds are relative to the panel. The first Canvas() call makes the bitmap at the image's
// current size and reads AutoSize then, so both must be set before it.
TImage* MakeImage(TPanel& parent, Bounds bounds, bool autoSize) {
    auto* image = new TImage(&parent);
    Place(*image, bounds);
    image->AutoSize = autoSize;
    return image;
}

// The icon goes to the application, which gives it to every window that has none of its own:
// it is drawn once, not once for each window.
void GiveIconOnceShown(TForm& form, QIcon (*icon)()) {
    // With the form as context, the call is dropped if the form is destroyed first.
    QTimer::singleShot(0, &form, [icon] {
        if (QGuiApplication::windowIcon().isNull()) QGuiApplication::setWindowIcon(icon());
    });
}

// Walks the circular focus chain, by default in order of creation, past labels and others that Tab
// skips; coming back to the form means no control qualifies, and focus is left alone.
void Show(TForm& form) {
    form.SetVisible(true);
    // The first control in tab order has the keyboard focus when the window opens.
    if (QWidget* first = form.nextInFocusChain(); first && first != &form) {
        while (first != &form && !(first->focusPolicy() & Qt::TabFocus)) first = first->nextInFocusChain();
        if (first != &form) first->setFocus(Qt::ActiveWindowFocusReason);
    }
}

}  // namespace build
}  // namespace forms
