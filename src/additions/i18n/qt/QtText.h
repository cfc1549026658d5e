#pragma once
// The catalogues' texts for the Qt parts, as QString. lupdate reads QTr as Qt's translate().
#include <QString>

#include "i18n/Catalogue.h"

namespace i18n {

inline QString QTr(const char* context, const char* source) { return QString::fromUtf8(Tr(context, source)); }

}  // namespace i18n
