/*
 * Moves a caret by turning its offset into a line and column, stepping there, and turning the
 * result back into an offset. Offsets are clamped first, since the lines may have become shorter
 * since the last key.
 */
#include "TextCaret.h"

#include <QKeyEvent>
#include <algorithm>

namespace additions::numbers {

namespace {

struct TPlace {
    int line = 0;
    int column = 0;
};

// The last line has no break after it: "ab" and "c" give 3 + 2 - 1 = 4. No lines give 0, not -1.
int LengthOf(const QStringList& lines) {
    int length = 0;
    for (const QString& line : lines) length += static_cast<int>(line.size()) + 1;
    return std::max(0, length - 1);
}

TPlace PlaceOf(const QStringList& lines, int offset) {
    TPlace place;
    for (; place.line < lines.size(); ++place.line) {
        const int size = static_cast<int>(lines[place.line].size());
        if (offset <= size) break;
        offset -= size + 1;
    }
    place.column = offset;
    return place;
}

// Needs at least one line, as std::clamp needs ordered bounds.
int OffsetOf(const QStringList& lines, TPlace place) {
    place.line = std::clamp(place.line, 0, static_cast<int>(lines.size()) - 1);
    int offset = 0;
    for (int line = 0; line < place.line; ++line) offset += static_cast<int>(lines[line].size()) + 1;
    return offset + std::clamp(place.column, 0, static_cast<int>(lines[place.line].size()));
}

}  // namespace

int ClampedCaret(const QStringList& lines, int offset) { return std::clamp(offset, 0, LengthOf(lines)); }

std::optional<int> CaretAfterKey(const QStringList& lines, int offset, const QKeyEvent& key) {
    if (lines.isEmpty()) return std::nullopt;
    offset = ClampedCaret(lines, offset);
    const bool control = key.modifiers() & Qt::ControlModifier;
    const TPlace at = PlaceOf(lines, offset);
    switch (key.key()) {
    case Qt::Key_Left: return std::max(0, offset - 1);
    case Qt::Key_Right: return std::min(LengthOf(lines), offset + 1);
    // On the first line this stays put. The column is not remembered across a shorter line.
    case Qt::Key_Up: return OffsetOf(lines, {at.line - 1, at.column});
    case Qt::Key_Down: return OffsetOf(lines, {at.line + 1, at.column});
    case Qt::Key_Home: return control ? 0 : OffsetOf(lines, {at.line, 0});
    case Qt::Key_End:
        return control ? LengthOf(lines) : OffsetOf(lines, {at.line, static_cast<int>(lines[at.line].size())});
    case Qt::Key_PageUp: return 0;
    case Qt::Key_PageDown: return LengthOf(lines);
    default: return std::nullopt;
    }
}

}  // namespace additions::numbers
