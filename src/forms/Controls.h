#pragma once
// The controls a form's design can hold. Each adapts one Qt widget to the names and the
// behaviour the program expects; none of them knows what the program draws.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <string>

#include "Object.h"

namespace forms {

class TButton : public QPushButton, public TObject {
public:
    explicit TButton(QWidget* parent);
    TNotifyEvent OnClick;
};

// Sizes itself to its text.
class TStaticText : public QLabel, public TObject {
public:
    explicit TStaticText(QWidget* parent);
    void SetCaption(const std::string& caption);
};

// A vertical slider whose Min is at the top; the arrow keys move the thumb the way they point.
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

class TPanel : public QFrame, public TObject {
public:
    explicit TPanel(QWidget* parent);
};

}  // namespace forms
