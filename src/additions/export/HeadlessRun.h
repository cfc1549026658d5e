#pragma once
// The program's own windows driven without a screen and without real time: the windows are
// built as at start-up, then hidden; the drawing window takes the given outer size and the
// slider the given pace; and every timer tick comes as soon as a wait asks for one, so a
// whole run of "Movies" takes only the time its drawing takes. The views asked for lie over
// the picture it gives.
#include <functional>
#include <memory>
#include <optional>

#include "picture/Bitmap.h"
#include "picture/Rect.h"
#include "program/MovieFrame.h"
#include "views/Views.h"
#include "yourmap/Chain.h"
#include "yourmap/Map.h"
#include "yourmap/Path.h"

namespace additions::views {
class TViewsLayer;
}  // namespace additions::views

namespace additions::exporting {

class THeadlessRun {
public:
    // Needs the program's forms to exist; leaves them as they are but for the above. Without
    // a size the drawing window keeps its design's.
    THeadlessRun(std::optional<picture::TSize> windowSize, int frameTimeMs, views::TViewSet views = {});
    ~THeadlessRun();

    void Triangle();
    // The class's map instead of "Movies", for the runs that follow.
    void PlayMapInstead(const yourmap::TNamedMap& map, yourmap::TPath path);
    // The class's maps in a row instead of "Movies".
    void PlayChainInstead(const yourmap::TChain& chain);
    // "Movies", or the class's map where one is played instead; onWait runs as every wait of
    // the run ends, with the picture as the wait showed it.
    void Movies(std::function<void()> onWait);
    // The picture as it stands, with the views over it.
    const picture::TBitmap& Picture() const;
    // The last frame the movies drew; none before the first.
    const std::optional<TMovieFrame>& LastFrame() const { return lastFrame_; }
    const views::TViewsLayer& Views() const { return *views_; }

private:
    std::unique_ptr<views::TViewsLayer> views_;
    std::optional<TMovieFrame> lastFrame_;
    std::function<void()> play_;
    mutable std::optional<picture::TBitmap> composed_;
};

}  // namespace additions::exporting
