#pragma once
// A vertical slider whose Min is at the top; the arrow keys move the thumb the way they point.
#include <QSlider>

#include "forms/Object.h"

namespace forms {

class TTrackBar : public QSlider, public TObject {
public:
    explicit TTrackBar(QWidget* parent);
    int Position() const { return value(); }
    void SetPosition(int position) { setValue(position); }
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int LineSize() const { return singleStep(); }
    int PageSize() const { return pageStep(); }
};

}  // namespace forms
