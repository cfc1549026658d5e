#pragma once
// A bitmap as Qt images: for saving, the clipboard and painting through Qt.
#include <QImage>
#include <QRect>

#include "picture/Bitmap.h"
#include "forms/Picture.h"

namespace forms {

// A view of the bitmap's own bytes; valid while the bitmap lives and unchanged.
QImage AsImage(const TBitmap& bitmap);
// A copy of part of the picture in the screen's own 32-bit format, ready to paint.
QImage Converted(const TBitmap& bitmap, const QRect& part);

}  // namespace forms
