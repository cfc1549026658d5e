#include "NumbersView.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QKeyEvent>
#include <cstring>
#include <vector>

#include "TextCaret.h"

namespace additions::numbers {

namespace {
constexpr int kMargin = 8;
}

TNumbersView::TNumbersView(QWidget* parent, int columns, int rows)
    : TSurface(parent, TGrain::Rectangles),
      fields_(QFontDatabase::systemFont(QFontDatabase::FixedFont), kMargin, devicePixelRatioF(),
              palette().color(QPalette::Text), palette().color(QPalette::Base), columns, parent->layoutDirection()),
      size_(fields_.SizeFor(columns, rows)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(size_);
    setFocusPolicy(Qt::StrongFocus);
    const qreal ratio = devicePixelRatioF();
    picture_ = QImage((QSizeF(size_) * ratio).toSize(), QImage::Format_RGB32);
    picture_.setDevicePixelRatio(ratio);
    Draw(QRect(QPoint(0, 0), size_));
    PictureMade();
}

// A line's changes go out as one rectangle: each rectangle is a request to the X server,
// and a frame changes a few fields in most lines. Only the changed fields are drawn again:
// between them the picture holds what the rectangle shows already.
void TNumbersView::SetLines(const QStringList& lines) {
    std::vector<QRect> changed;
    QRegion drawn;
    fields_.Set(lines, [&](const QRect& r) {
        drawn += r;
        if (!changed.empty() && changed.back().top() == r.top()) changed.back() |= r;
        else changed.push_back(r);
    });
    if (changed.empty()) return;
    Draw(drawn);
    for (const QRect& r : changed) Changed(r);
}

// The stored offset may lie past the end once the lines get shorter, so it is clamped at each
// reading.
int TNumbersView::Caret() const { return ClampedCaret(Lines(), caret_); }

void TNumbersView::SetCaret(int offset) {
    caret_ = ClampedCaret(Lines(), offset);
    QAccessibleTextCursorEvent moved(this, caret_);
    QAccessible::updateAccessibility(&moved);
}

// The lines' changes during a movie move no caret and are not announced: a reader hears a
// line when the student goes to it.
void TNumbersView::keyPressEvent(QKeyEvent* event) {
    const std::optional<int> to = CaretAfterKey(Lines(), caret_, *event);
    if (!to) return TSurface::keyPressEvent(event);
    SetCaret(*to);
}

void TNumbersView::Draw(const QRegion& region) { fields_.Draw(picture_, region); }

// RGB32 holds a pixel in 32 bits, so left and count are in the picture's own pixels, not the
// widget's.
void TNumbersView::RowAsWords(int y, int left, int count, std::uint32_t* to) const {
    std::memcpy(to, reinterpret_cast<const std::uint32_t*>(picture_.constScanLine(y)) + left,
                sizeof(std::uint32_t) * count);
}

// Rounded outward to whole pixels: at ratio 1.25, x 1 to 4 is 1.25 to 5 and copies pixels 1 to 4.
QImage TNumbersView::Part(const QRect& part) const {
    const qreal ratio = picture_.devicePixelRatio();
    QImage copy = picture_.copy(QRectF(part.topLeft() * ratio, part.size() * ratio).toAlignedRect());
    copy.setDevicePixelRatio(ratio);
    return copy;
}

}  // namespace additions::numbers
