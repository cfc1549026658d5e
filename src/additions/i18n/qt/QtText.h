#pragma once
// The catalogues' texts for the Qt parts, as QString. lupdate reads QTr as Qt's translate().
#include <QString>
#include <QWidget>

#include "i18n/Catalogue.h"

namespace additions::i18n {

inline QString QTr(const char* context, const char* source) { return QString::fromUtf8(Tr(context, source)); }

// A window, menu or dialog the program adds, running the language's way: right to left in
// Arabic. The designed windows keep their layout in every language.
template <class Widget>
Widget* InDirection(Widget* added) {
    added->setLayoutDirection(InUse().rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    return added;
}

}  // namespace additions::i18n
