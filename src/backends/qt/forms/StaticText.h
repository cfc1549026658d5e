#pragma once
// A label that sizes itself to its text.
#include <QLabel>
#include <string>

#include "forms/Object.h"

namespace forms {

class TStaticText : public QLabel, public TObject {
public:
    explicit TStaticText(QWidget* parent);
    void SetCaption(const std::string& caption);
};

}  // namespace forms
