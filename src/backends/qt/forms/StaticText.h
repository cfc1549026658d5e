#pragma once
// A label that sizes itself to its text. Its size needs the font's metrics, and the first
// metrics load the whole font database: while its window has not been shown, the label waits
// with its size until the window is on the screen (SizeWaitingTexts; else the loop's first
// pass), as a plain Qt window meets its fonts only when it first paints. The window paints
// after that, at the label's size.
#include <QLabel>
#include <string>

#include "forms/Object.h"

namespace forms {

class TStaticText : public QLabel, public TObject {
public:
    explicit TStaticText(QWidget* parent);
    void SetCaption(const std::string& caption);
    // Sizes the label to its text if it waited for its window to be shown.
    void SizeIfWaiting();

private:
    bool waiting_ = false;
};

// Every label of the window that waited, sized to its text.
void SizeWaitingTexts(QWidget& window);

}  // namespace forms
