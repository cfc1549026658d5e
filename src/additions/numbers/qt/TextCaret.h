#pragma once
// Where a reader's caret goes in lines of text for a key, as in any read-only text: Left and
// Right a character, Up and Down a line in the same column, Home and End the line's ends,
// Ctrl+Home and Ctrl+End, Page Up and Page Down the text's. Offsets count the characters of
// the lines joined by one line break each.
#include <QStringList>
#include <optional>

class QKeyEvent;

namespace additions::numbers {

// Nothing for a key that does not move a caret.
std::optional<int> CaretAfterKey(const QStringList& lines, int offset, const QKeyEvent& key);
// The offset inside the text, for lines that have changed under it.
int ClampedCaret(const QStringList& lines, int offset);

}  // namespace additions::numbers
