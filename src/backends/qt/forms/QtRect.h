#pragma once
// Between the picture's own rectangles and Qt's, for the parts of the forms layer on Qt.
#include <QRect>

#include "picture/Rect.h"
#include "forms/Picture.h"

namespace forms {

inline QRect ToQRect(const TRect& r) { return r.IsEmpty() ? QRect() : QRect(r.Left(), r.Top(), r.Width(), r.Height()); }
inline TRect FromQRect(const QRect& r) {
    return r.isEmpty() ? TRect() : TRect(r.left(), r.top(), r.width(), r.height());
}

}  // namespace forms
