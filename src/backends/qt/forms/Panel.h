#pragma once
// A raised panel in the button-face colour.
#include <QFrame>

#include "forms/Object.h"

namespace forms {

class TPanel : public QFrame, public TObject {
public:
    explicit TPanel(QWidget* parent);
};

}  // namespace forms
