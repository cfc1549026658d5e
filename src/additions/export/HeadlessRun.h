#pragma once
// The program's own windows driven without a screen and without real time: the windows are
// built as at start-up, then hidden; the drawing window takes the given outer size and the
// slider the given pace; and every timer tick comes as soon as a wait asks for one, so a
// whole run of "Movies" takes only the time its drawing takes.
#include <functional>
#include <optional>

#include "picture/Bitmap.h"
#include "picture/Rect.h"

namespace exporting {

class THeadlessRun {
public:
    // Needs the program's forms to exist; leaves them as they are but for the above. Without
    // a size the drawing window keeps its design's.
    THeadlessRun(std::optional<forms::TSize> windowSize, int frameTimeMs);

    void Triangle();
    // onWait runs as every wait of the run ends, with the picture as the wait showed it.
    void Movies(std::function<void()> onWait);
    const forms::TBitmap& Picture() const;
};

}  // namespace exporting
