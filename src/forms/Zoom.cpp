/*
 * Sets Qt's scale factor through the environment; 1 or less changes nothing.
 */
#include "Zoom.h"

#include <QByteArray>

namespace forms {

void UseZoom(int factor) {
    if (factor > 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}

}  // namespace forms
