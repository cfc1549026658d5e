/*
 * Hands a bitmap to Qt either as a view of its own bytes or as a converted copy of one part.
 */
#include "BitmapImage.h"

namespace forms {

QImage AsImage(const TBitmap& bitmap) {
    return QImage(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(), bitmap.RowBytes(), QImage::Format_BGR888);
}

QImage Converted(const TBitmap& bitmap, const QRect& part) {
    // Clipping keeps row reads inside the bitmap; a part outside it gives an empty image.
    const QRect r = part & QRect(0, 0, bitmap.Width(), bitmap.Height());
    QImage image(r.size(), QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y)
        bitmap.RowAsWords(r.top() + y, r.left(), r.width(), 0xff000000,
                          reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    return image;
}

}  // namespace forms
