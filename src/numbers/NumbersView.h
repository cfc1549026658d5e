#pragma once
// The text of the "Numbers" window: lines of fixed-pitch text of which only what changed
// from one frame to the next is painted again.
#include <QStringList>
#include <QWidget>

#include "TextFields.h"

class TNumbersView : public QWidget {
public:
    // Room for lines of up to columns characters, rows of them.
    TNumbersView(QWidget* parent, int columns, int rows);

    void SetLines(const QStringList& lines);
    const QStringList& Lines() const { return fields_.Lines(); }
    QSize sizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TTextFields fields_;
    QSize size_;
};
