#pragma once
// How a vertical slider is drawn: the channel and the thumb keep to the left of the
// slider's area, and the tick marks, one for each position, stand in a lane of their own
// to the right of the channel, clear of whatever text stands beside the slider. Hit tests
// use the same places as the drawing.
#include <QProxyStyle>

namespace forms {

class TTrackBarStyle : public QProxyStyle {
public:
    // The lane of marks, counted from the slider's left edge; the channel and the thumb
    // have the width left of it.
    static constexpr int kMarkLeft = 27;
    static constexpr int kMarkLength = 6;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& at,
                                     const QWidget* widget) const override;
};

}  // namespace forms
