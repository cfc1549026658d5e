#pragma once
// A top-level window of the program. Its Width and Height are the outer size, which is
// the client size plus a fixed frame allowance: window managers draw frames of different
// sizes (a bare X server none), and this way the picture is the same on every desktop.
#include <QSize>
#include <QWidget>
#include <string>

#include "forms/Object.h"

namespace forms {

constexpr QSize kFrameAllowance{8, 27};

class TForm : public QWidget, public TObject {
public:
    TForm();

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Visible() const { return isVisible(); }
    void SetVisible(bool visible);
    int Left() const { return pos().x(); }
    int Top() const { return pos().y(); }
    int Width() const { return width() + kFrameAllowance.width(); }
    int Height() const { return height() + kFrameAllowance.height(); }
    void SetBounds(int left, int top, int width, int height);

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace forms
