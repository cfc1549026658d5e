#pragma once
// Lines of fixed-pitch text, painted field by field: a field is a run of characters without
// a blank. Each field's text is laid out once, when it changes, and only the fields that
// changed from one set of lines to the next are repainted; fixed labels and values that
// stay put cost nothing.
#include <QFont>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QStaticText>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;

class TTextFields {
public:
    TTextFields(const QFont& font, int margin);

    // Takes the new lines; changed is told each rectangle that must be painted again.
    void Set(const QStringList& lines, const std::function<void(const QRect&)>& changed);
    const QStringList& Lines() const { return text_; }
    // Paints the fields that meet the region; what lies under them is the caller's.
    void Paint(QPainter& painter, const QRegion& region) const;

    // The room that lines of at most columns characters and rows lines take, margins included.
    QSize SizeFor(int columns, int rows) const;
    // Where a line stands.
    QRect LineRect(int line) const;

private:
    struct TField {
        int column;
        QString text;
        QStaticText shown;
    };
    using TLine = std::vector<TField>;

    TLine Split(const QString& line) const;
    QRect FieldRect(int line, const TField& field) const;
    void Compare(int index, const TLine& before, const TLine& after,
                 const std::function<void(const QRect&)>& changed) const;

    QFont font_;
    int margin_;
    int charWidth_;
    int lineSpacing_;
    QStringList text_;
    std::vector<TLine> lines_;
};
