/*
 * Plays the program's scenes in its hidden windows and hands out the pictures they leave. The
 * constructor sets size, pace and timer; Triangle and Movies then draw, telling the views layer of
 * each scene or frame, and Picture lays the views over the result. What Movies plays is held in
 * play_, so a map or chain has to be chosen before Movies is called.
 */
#include "HeadlessRun.h"

#include <type_traits>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "views/ViewsLayer.h"
#include "yourmap/MapMovie.h"
#include <forms/Image.h>
#include <forms/Timer.h>
#include <forms/TrackBar.h>

namespace additions::exporting {

namespace {

// Told instead of whoever was told before, while it lives, also when a run ends with an
// error.
template <class Hook>
class TTelling {
public:
    // The second parameter takes no part in deduction: the hook alone fixes the type, and a lambda
    // converts to it.
    TTelling(Hook& hook, std::type_identity_t<Hook> instead) : hook_(hook), before_(std::move(hook)) {
        hook_ = std::move(instead);
    }
    ~TTelling() { hook_ = std::move(before_); }
    TTelling(const TTelling&) = delete;
    TTelling& operator=(const TTelling&) = delete;

private:
    Hook& hook_;
    Hook before_;
};

}  // namespace

THeadlessRun::THeadlessRun(std::optional<picture::TSize> windowSize, int frameTimeMs, views::TViewSet views)
    : views_(std::make_unique<views::TViewsLayer>(*Draw2D)), play_([] { Control_Panel->Movies(nullptr); }) {
    Draw2D->SetVisible(false);
    Control_Panel->SetVisible(false);
    if (windowSize) Draw2D->SetBounds(Draw2D->Left(), Draw2D->Top(), windowSize->Width, windowSize->Height);
    // Whole steps only: the remainder of the division is lost.
    Control_Panel->TrackBar1->SetPosition(frameTimeMs / kMillisecondsPerSliderStep);
    views_->SetShown(views);

    // A tick at every pass of the message loop, none ever late: a wait ends at its first pass.
    Control_Panel->Timer1->TickAtOnce();
}

THeadlessRun::~THeadlessRun() = default;

void THeadlessRun::Triangle() {
    Control_Panel->Construct_Of_Triangle(nullptr);
    views_->SceneDrawn();
}

void THeadlessRun::Movies(std::function<void()> onWait) {
    const TTelling waits(Control_Panel->OnWaitEnded, [onWait = std::move(onWait)](const picture::TBitmap&) {
        if (onWait) onWait();
    });
    // The earlier handler is copied into the lambda before TTelling moves it away, so a caller's
    // own OnFrame still runs, after the views have the frame. Both hooks are restored when this
    // method ends, even by an exception.
    const TTelling frames(Control_Panel->OnFrame, [this, before = Control_Panel->OnFrame](const TMovieFrame& frame) {
        lastFrame_ = frame;
        views_->FrameDrawn(frame);
        if (before) before(frame);
    });
    play_();
}

void THeadlessRun::PlayMapInstead(const yourmap::TNamedMap& map, yourmap::TPath path) {
    play_ = [map, path] { yourmap::PlayMap(map, path); };
}

void THeadlessRun::PlayChainInstead(const yourmap::TChain& chain) {
    play_ = [chain] { yourmap::PlayChain(chain); };
}

// The reference is to the window's own bitmap or to composed_, which the next composing call
// replaces; copy the picture to keep it.
const picture::TBitmap& THeadlessRun::Picture() const {
    const picture::TBitmap& picture = *Draw2D->Image1->Bitmap();
    const picture::TLayer* layer = views_->LaidOver();
    if (!layer) return picture;
    composed_.emplace(layer->Composed(picture));
    return *composed_;
}

}  // namespace additions::exporting
