#include "Surface.h"

#include "QtRect.h"

#include <QAbstractEventDispatcher>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <utility>
#include <algorithm>

namespace forms {

namespace {
constexpr int kRowsPerBand = 32;

bool DirectPaintingWanted() {
    // Benchmark-only: the same program painting through Qt's backing store, for comparison.
    return TDirectPainter::PlatformAllows() && !qEnvironmentVariableIsSet("GEOMOVIES_BENCH_QT_REPAINT");
}
}  // namespace

TSurface::TSurface(QWidget* parent, TGrain grain)
    : QWidget(parent),
      painting_(!qEnvironmentVariableIsSet("GEOMOVIES_BENCH_NO_REPAINT")),
      grain_(grain),
      direct_(painting_ && DirectPaintingWanted()) {
    if (!painting_) return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { PutChanges(); });
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { PutChanges(); });
    // The window of its own comes once the widget has shown: the program's windows need not
    // wait for it, and until then Qt paints what little there is.
    wantsOwnWindow_ = direct_;
    direct_ = false;
}

void TSurface::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!std::exchange(wantsOwnWindow_, false)) return;
    QTimer::singleShot(0, this, [this] { TakeOwnWindow(); });
}

// A window of its own that Qt paints nothing into: exposures come to paintEvent.
void TSurface::TakeOwnWindow() {
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    direct_ = true;
    update();
}

TSurface::~TSurface() = default;

void TSurface::PictureMade() {
    const QSize size = PictureSize();
    if (grain_ == TGrain::Tiles) changes_ = std::make_unique<TDirtyTiles>(size.width(), size.height());
    changedRects_.clear();
    pictured_ = true;
    Changed(QRect(QPoint(0, 0), size));
    update();
}

void TSurface::Changed(const QRect& part) {
    if (!painting_ || !pictured_ || part.isEmpty()) return;
    if (changes_) changes_->Add(FromQRect(part));
    else changedRects_.push_back(part);
}

bool TSurface::NothingChanged() const { return changes_ ? changes_->Empty() : changedRects_.empty(); }

// Calls back with what changed since the last time, and forgets it.
void TSurface::TakeChanges(const std::function<void(const QRect&)>& part) {
    if (changes_) return changes_->Take([&part](const TRect& r) { part(ToQRect(r)); });
    const QRect inside(QPoint(0, 0), PictureSize());
    for (const QRect& r : changedRects_)
        if (const QRect in = r & inside; !in.isEmpty()) part(in);
    changedRects_.clear();
}

// Whenever the program is about to wait, for events or for a tick, what changed goes out:
// a frame's changes together, as a few rectangles. On X11 they go straight to the window;
// asking Qt for a repaint would cost a round of its event machinery every frame.
void TSurface::PutChanges() {
    if (NothingChanged()) return;
    // A hidden window gets the whole picture when it shows again.
    if (!isVisible()) return TakeChanges([](const QRect&) {});
    if (direct_) return PaintDirectly(QRegion());
    TakeChanges([this](const QRect& part) { update(part); });
}

QPaintEngine* TSurface::paintEngine() const { return direct_ ? nullptr : QWidget::paintEngine(); }

void TSurface::paintEvent(QPaintEvent* event) {
    if (!painting_) return;
    if (direct_) PaintDirectly(event->region());
    else PaintThroughQt(event->region());
}

void TSurface::PaintThroughQt(const QRegion& region) {
    if (PictureSize().isEmpty()) return;
    QPainter painter(this);
    // In bands of rows, so that a whole repaint needs no second picture's worth of memory.
    for (const QRect& r : region)
        for (int top = r.top(); top <= r.bottom(); top += kRowsPerBand) {
            const QRect band(r.left(), top, r.width(), std::min(kRowsPerBand, r.bottom() + 1 - top));
            painter.drawImage(band.topLeft(), Part(band));
        }
}

// All that changed since the last time, at once, and what was exposed.
void TSurface::PaintDirectly(const QRegion& exposed) {
    if (!directPainter_) directPainter_ = TDirectPainter::For(*this);
    if (!directPainter_) return PaintThroughQtFromNowOn();
    parts_.clear();
    // A part right under one of the same columns, as the rows of a tile run give them, joins
    // it: each part costs a request to the X server.
    TakeChanges([this](const QRect& part) {
        for (auto above = parts_.rbegin(); above != parts_.rend() && above->bottom() + 1 >= part.top(); ++above)
            if (above->bottom() + 1 == part.top() && above->left() == part.left() && above->width() == part.width()) {
                above->setBottom(part.bottom());
                return;
            }
        parts_.push_back(part);
    });
    const QSize size = PictureSize();
    const auto rows = [this](const QRect& band, std::uint32_t* to, int stride) { BandAsWords(band, to, stride); };
    directPainter_->Paint(rows, size, parts_, exposed, rect(), size.isEmpty() ? ColourUnder() : clWhite);
}

void TSurface::BandAsWords(const QRect& band, std::uint32_t* to, int stride) const {
    for (int y = band.top(); y <= band.bottom(); ++y, to += stride) RowAsWords(y, band.left(), band.width(), to);
}

// Before the picture exists, what lies under the widget shows, as it would through Qt.
TColor TSurface::ColourUnder() const {
    const QWidget* under = parentWidget();
    const QColor shown = under ? under->palette().color(under->backgroundRole()) : QColor(Qt::white);
    return RGB(shown.red(), shown.green(), shown.blue());
}

// Where the window cannot take the picture's pixels as they are.
void TSurface::PaintThroughQtFromNowOn() {
    direct_ = false;
    TakeChanges([](const QRect&) {});  // the whole picture follows
    setAttribute(Qt::WA_PaintOnScreen, false);
    setAttribute(Qt::WA_NoSystemBackground, false);
    update();
}

}  // namespace forms
