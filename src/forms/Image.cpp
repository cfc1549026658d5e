#include "Image.h"

#include <QAbstractEventDispatcher>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace forms {

namespace {
constexpr int kRowsPerBand = 32;

bool DirectPaintingWanted() {
    // Benchmark-only: the same program painting through Qt's backing store, for comparison.
    return TDirectPainter::PlatformAllows() && !qEnvironmentVariableIsSet("GEOMOVIES_BENCH_QT_REPAINT");
}
}  // namespace

TImage::TImage(QWidget* parent)
    : QWidget(parent), painting_(!qEnvironmentVariableIsSet("GEOMOVIES_BENCH_NO_REPAINT")),
      direct_(painting_ && DirectPaintingWanted()) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (!painting_) return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { PutChanges(); });
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { PutChanges(); });
    if (!direct_) return;
    // A window of its own that Qt paints nothing into: exposures come to paintEvent.
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
}

TCanvas& TImage::Canvas() {
    if (!canvas_) {
        bitmap_ = std::make_unique<TBitmap>(width(), height(), clWhite);
        canvas_ = std::make_unique<TCanvas>(*bitmap_);
        canvas_->SetOnChange([this](const QRect& touched) { Changed(touched); });
        changes_ = std::make_unique<TDirtyTiles>(bitmap_->Width(), bitmap_->Height());
        // The picture replaces what stood there before: all of it goes out.
        changes_->Add(QRect(0, 0, bitmap_->Width(), bitmap_->Height()));
        if (AutoSize) resize(bitmap_->Width(), bitmap_->Height());
        // From now on the picture covers the whole image: nothing under it needs painting.
        setAttribute(Qt::WA_OpaquePaintEvent, true);
        update();
    }
    return *canvas_;
}

void TImage::Changed(const QRect& touched) {
    if (!painting_) return;
    // Rows written since the last drawing reach the screen with this one.
    const QRect due = touched | bitmap_->TakeWritten();
    if (!due.isEmpty()) changes_->Add(due);
}

// Whenever the program is about to wait, for events or for a tick, what changed goes out:
// a frame's changes together, as a few rectangles. On X11 they go straight to the window;
// asking Qt for a repaint would cost a round of its event machinery every frame.
void TImage::PutChanges() {
    if (!changes_ || changes_->Empty()) return;
    // A hidden window gets the whole picture when it shows again.
    if (!isVisible()) return changes_->Take([](const QRect&) {});
    if (direct_) return PaintDirectly(QRegion());
    changes_->Take([this](const QRect& part) { update(part); });
}

QPaintEngine* TImage::paintEngine() const { return direct_ ? nullptr : QWidget::paintEngine(); }

void TImage::paintEvent(QPaintEvent* event) {
    if (!painting_) return;
    if (direct_)
        PaintDirectly(event->region());
    else
        PaintThroughQt(event->region());
}

void TImage::PaintThroughQt(const QRegion& region) {
    if (!bitmap_) return;
    QPainter painter(this);
    // In bands of rows, so that a whole repaint needs no second picture's worth of memory.
    for (const QRect& r : region)
        for (int top = r.top(); top <= r.bottom(); top += kRowsPerBand) {
            const QRect band(r.left(), top, r.width(), std::min(kRowsPerBand, r.bottom() + 1 - top));
            painter.drawImage(band.topLeft(), bitmap_->Converted(band));
        }
}

// All that changed since the last time, at once, and what was exposed.
void TImage::PaintDirectly(const QRegion& exposed) {
    if (!directPainter_) directPainter_ = TDirectPainter::For(*this);
    if (!directPainter_) return PaintThroughQtFromNowOn();
    parts_.clear();
    if (changes_) changes_->Take([this](const QRect& part) { parts_.push_back(part); });
    directPainter_->Paint(bitmap_.get(), parts_, exposed, rect(), bitmap_ ? clWhite : ColourUnder());
}

// Before the picture exists, what lies under the image shows, as it would through Qt.
TColor TImage::ColourUnder() const {
    const QWidget* under = parentWidget();
    const QColor shown = under ? under->palette().color(under->backgroundRole()) : QColor(Qt::white);
    return RGB(shown.red(), shown.green(), shown.blue());
}

// Where the window cannot take the picture's pixels as they are.
void TImage::PaintThroughQtFromNowOn() {
    direct_ = false;
    if (changes_) changes_->Take([](const QRect&) {});   // the whole picture follows
    setAttribute(Qt::WA_PaintOnScreen, false);
    setAttribute(Qt::WA_NoSystemBackground, false);
    update();
}

}  // namespace forms
