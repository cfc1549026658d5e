#pragma once
// Lines of fixed-pitch text drawn into a picture. A line of characters that a fixed-pitch
// face draws each in its own cell, whatever stands beside it (Latin, Greek and Cyrillic
// letters, digits and signs), is drawn field by field: a field is a run of characters
// without a blank, only the fields that changed from one set of lines to the next are drawn
// again, and a field is drawn by copying its characters' cells, each rendered by Qt once
// for the whole run; so a frame's numbers cost no text layout at all.
// Any other line (a script whose letters join, or a line in a language that reads from
// right to left) is shaped whole by Qt's own text layout, as Qt writes text everywhere
// else, with its numbers kept left to right inside it. What is shaped is the line's shape:
// its numbers written as zeros, and the blanks after them, but one, too; their digits are
// drawn from the cells where the layout puts them. So a frame's new values cost no layout:
// the shapes are kept, and a line's shape changes only with its words.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QStringList>
#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

namespace additions::numbers {

class TTextFields {
public:
    // ratio: device pixels per pixel of the picture the fields are drawn into; columns: the
    // room of the widest line, where a line that reads from right to left begins.
    TTextFields(const QFont& font, int margin, qreal ratio, QColor text, QColor background, int columns,
                Qt::LayoutDirection direction);

    // Takes the new lines; changed is told each rectangle that must be drawn again.
    void Set(const QStringList& lines, const std::function<void(const QRect&)>& changed);
    const QStringList& Lines() const { return text_; }
    // Draws the region: the background, and the fields that meet it. picture is an RGB32
    // image at the ratio given above.
    void Draw(QImage& picture, const QRegion& region) const;

    // The room that lines of at most columns characters and rows lines take, margins included.
    QSize SizeFor(int columns, int rows) const;
    // Where a character stands; in a line that reads from right to left, its cell counted
    // from the right.
    QRect CellAt(int line, int column) const;
    // The text as it is laid out to be shaped: in a line that reads from right to left, each
    // run of numbers between blanks stands in a left-to-right isolate, so that a matrix's row
    // reads from left to right and a minus stands before its number.
    // starts, if given, is told where each number begins in the text laid out.
    static QString WithNumbersIsolated(const QString& line, std::vector<int>* starts = nullptr);

private:
    struct TField {
        int column;
        QString text;
    };
    struct TLine {
        bool shaped = false;  // drawn from its shape's picture and its numbers' cells
        QString text;
        std::vector<TField> fields;  // of a shaped line: its numbers, each with its sign's place
        QString shape;               // of a shaped line: as it is shaped
    };
    // A line's shape as Qt lays it out and draws it, its numbers' zeros wiped out, and
    // where each number begins in it.
    struct TShape {
        QImage picture;
        std::vector<int> numbersAt;
    };

    // The picture's rows, reached without a check at each of them whether it is shared.
    struct TTarget {
        explicit TTarget(QImage& picture);
        uchar* bits;
        qsizetype stride;
        QRect rect;
    };

    TLine Split(const QString& line) const;
    bool DrawnByCells(const QString& line) const;
    QRect RunRect(int line, int column, int count) const;
    QRect LineRect(int line) const;
    int WidthOf(int columns) const;
    QRect FieldRect(int line, const TField& field) const;
    QRect ChangedPart(int line, const TField& before, const TField& after) const;
    void Compare(int index, const TLine& before, const TLine& after,
                 const std::function<void(const QRect&)>& changed) const;
    const QImage& Cell(QChar c) const;
    static TLine ShapedLine(const QString& line);
    const TShape& ShapeOf(const QString& shape) const;
    QRect NumberRect(int line, const TShape& shape, int number, int count) const;
    void DrawShaped(const TTarget& picture, int index) const;
    QRect InDevicePixels(const QRect& r) const;
    int CellLineOf(const QRect& r) const;
    bool CoveredByShapes(const QRect& r) const;
    void Fill(const TTarget& picture, const QRect& deviceRect) const;
    void Copy(const TTarget& picture, const QImage& cell, QPoint deviceAt) const;

    QFont font_;
    int margin_;
    qreal ratio_;
    QColor textColour_, background_;
    int columns_;
    Qt::LayoutDirection direction_;
    int charWidth_;
    qreal shapedAdvance_;
    int lineSpacing_;
    int ascent_;
    QStringList text_;
    std::vector<TLine> lines_;
    mutable std::unordered_map<char16_t, QImage> cells_;
    mutable std::array<const QImage*, 128> ascii_{};  // the cells of ASCII, found without hashing
    mutable std::unordered_map<QString, TShape> shapes_;
};

}  // namespace additions::numbers
