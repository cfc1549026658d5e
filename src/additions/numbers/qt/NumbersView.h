#pragma once
// The text of the "Numbers" window: lines of fixed-pitch text of which only what changed
// from one frame to the next is painted again, into a picture of the window's own that goes
// to the screen as the drawing window's does, without a round of Qt's repainting. It takes
// the focus, and a screen reader's caret moves through it with the keys of a read-only text.
#include <QImage>
#include <QStringList>

#include "TextFields.h"
#include "forms/Surface.h"

namespace additions::numbers {

class TNumbersView : public forms::TSurface {
public:
    // Room for lines of up to columns characters, rows of them.
    TNumbersView(QWidget* parent, int columns, int rows);

    void SetLines(const QStringList& lines);
    const QStringList& Lines() const { return fields_.Lines(); }
    // Where a character of the text stands in the view.
    QRect CellAt(int line, int column) const { return fields_.CellAt(line, column); }
    QSize sizeHint() const override { return size_; }
    // Where the reader's caret stands in the lines joined by line breaks.
    int Caret() const;
    void SetCaret(int offset);

protected:
    QSize PictureSize() const override { return size_; }
    void RowAsWords(int y, int left, int count, std::uint32_t* to) const override;
    QImage Part(const QRect& part) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Draw(const QRegion& region);

    TTextFields fields_;
    QSize size_;
    QImage picture_;  // at the screen's pixel ratio
    int caret_ = 0;
};

}  // namespace additions::numbers
