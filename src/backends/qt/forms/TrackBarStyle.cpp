/*
 * Draws a vertical slider in two passes: the underlying style paints channel and thumb from a
 * narrowed copy of the option, then the tick marks go into the lane that the copy leaves free.
 * Measuring and hit testing use the same narrowed copy, so the thumb is found where it was drawn.
 * Any other control, and a horizontal slider, goes to the underlying style unchanged.
 */
#include "TrackBarStyle.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace forms {

namespace {

constexpr int kGapBeforeMarks = 1;

// The cast gives null for an option of another type, so it is tested before the orientation is
// read. WithoutMarks dereferences the same cast untested: call it only after this returned true.
bool MarksOwnLane(QStyle::ComplexControl control, const QStyleOptionComplex* option) {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    return control == QStyle::CC_Slider && slider && slider->orientation == Qt::Vertical;
}

// The slider as the underlying style sees it: no ticks of its own, and only the width left
// of the marks' lane.
QStyleOptionSlider WithoutMarks(const QStyleOptionComplex* option) {
    QStyleOptionSlider slider = *qstyleoption_cast<const QStyleOptionSlider*>(option);
    slider.tickPosition = QSlider::NoTicks;
    // Only the right edge moves: 27 - 1 leaves columns 0 to 25 to the style, column 26 empty, and
    // marks from 27 to 32.
    slider.rect.setWidth(TTrackBarStyle::kMarkLeft - kGapBeforeMarks);
    return slider;
}

}  // namespace

void TTrackBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
    if (!MarksOwnLane(control, option)) return QProxyStyle::drawComplexControl(control, option, painter, widget);
    QStyleOptionSlider slider = WithoutMarks(option);
    // Read from the caller's option, since the copy has its ticks switched off.
    const bool marks = qstyleoption_cast<const QStyleOptionSlider*>(option)->tickPosition != QSlider::NoTicks;
    QProxyStyle::drawComplexControl(control, &slider, painter, widget);
    if (!marks) return;
    // An unset interval is 0, which would keep the loop below from advancing.
    const int interval = slider.tickInterval > 0 ? slider.tickInterval : 1;
    painter->save();
    painter->setPen(option->palette.color(QPalette::WindowText));
    // Each mark stands level with the middle of the thumb at its position.
    for (int value = slider.minimum; value <= slider.maximum; value += interval) {
        // The style itself is asked where the thumb would stand for each value, so the marks
        // follow its margins and an inverted direction.
        QStyleOptionSlider at = slider;
        at.sliderPosition = value;
        const int y = QProxyStyle::subControlRect(control, &at, SC_SliderHandle, widget).center().y();
        painter->drawLine(kMarkLeft, y, kMarkLeft + kMarkLength - 1, y);
    }
    painter->restore();
}

QRect TTrackBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                     const QWidget* widget) const {
    if (!MarksOwnLane(control, option)) return QProxyStyle::subControlRect(control, option, sub, widget);
    const QStyleOptionSlider slider = WithoutMarks(option);
    return QProxyStyle::subControlRect(control, &slider, sub, widget);
}

QStyle::SubControl TTrackBarStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                         const QPoint& at, const QWidget* widget) const {
    if (!MarksOwnLane(control, option)) return QProxyStyle::hitTestComplexControl(control, option, at, widget);
    const QStyleOptionSlider slider = WithoutMarks(option);
    return QProxyStyle::hitTestComplexControl(control, &slider, at, widget);
}

}  // namespace forms
