#pragma once
// Lines of fixed-pitch text drawn into a picture field by field: a field is a run of
// characters without a blank. Only the fields that changed from one set of lines to the
// next are drawn again, and a field is drawn by copying each character's cell, rendered by
// Qt once for the whole run; so a frame's numbers cost no text layout at all.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QStringList>
#include <functional>
#include <unordered_map>
#include <vector>

namespace additions::numbers {

class TTextFields {
public:
    // ratio: device pixels per pixel of the picture the fields are drawn into.
    TTextFields(const QFont& font, int margin, qreal ratio, QColor text, QColor background);

    // Takes the new lines; changed is told each rectangle that must be drawn again.
    void Set(const QStringList& lines, const std::function<void(const QRect&)>& changed);
    const QStringList& Lines() const { return text_; }
    // Draws the region: the background, and the fields that meet it. picture is an RGB32
    // image at the ratio given above.
    void Draw(QImage& picture, const QRegion& region) const;

    // The room that lines of at most columns characters and rows lines take, margins included.
    QSize SizeFor(int columns, int rows) const;
    // Where a character stands.
    QRect CellAt(int line, int column) const { return RunRect(line, column, 1); }

private:
    struct TField {
        int column;
        QString text;
    };
    using TLine = std::vector<TField>;

    static TLine Split(const QString& line);
    QRect RunRect(int line, int column, int count) const;
    QRect FieldRect(int line, const TField& field) const;
    QRect ChangedPart(int line, const TField& before, const TField& after) const;
    void Compare(int index, const TLine& before, const TLine& after,
                 const std::function<void(const QRect&)>& changed) const;
    const QImage& Cell(QChar c) const;
    QRect InDevicePixels(const QRect& r) const;
    void Fill(QImage& picture, const QRect& deviceRect) const;
    void Copy(QImage& picture, const QImage& cell, QPoint deviceAt) const;

    QFont font_;
    int margin_;
    qreal ratio_;
    QColor textColour_, background_;
    int charWidth_;
    int lineSpacing_;
    int ascent_;
    QStringList text_;
    std::vector<TLine> lines_;
    mutable std::unordered_map<char16_t, QImage> cells_;
};

}  // namespace additions::numbers
