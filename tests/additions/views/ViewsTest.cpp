// The views over the picture, on headless runs of the program's own windows and through the
// real executable's --at and --show: where they stand, which colour the square takes, what
// the paths hold, that a view leaves every other pixel of the picture alone, and that what
// each frame redraws is what a drawing from nothing gives.
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "export/HeadlessRun.h"
#include "numbers/NumbersTable.h"
#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "support/DesktopProgram.h"
#include "support/ProgramForms.h"
#include "support/RunProgram.h"
#include "views/Moment.h"
#include "views/ViewColours.h"
#include "views/ViewsLayer.h"
#include <forms/Application.h>
#include <forms/Image.h>

using additions::views::TView;
using additions::views::TViewSet;

namespace {

// What stood at one frame's wait: the picture, the picture with the views, and which pixels
// the views cover.
struct TCapture {
    TMovieFrame frame;
    picture::TBitmap picture{1, 1, picture::clWhite};
    picture::TBitmap composed{1, 1, picture::clWhite};
    std::vector<bool> covered;
    bool Covered(int x, int y) const { return covered[static_cast<std::size_t>(y) * picture.Width() + x]; }
};

TCapture Capture(const TMovieFrame& frame, const picture::TLayer& layer) {
    TCapture c{frame, *Draw2D->Image1->Bitmap(), layer.Composed(*Draw2D->Image1->Bitmap()), {}};
    for (int y = 0; y < layer.Height(); ++y)
        for (int x = 0; x < layer.Width(); ++x) c.covered.push_back(layer.Covers(x, y));
    return c;
}

class Views : public testprogram::TProgramForms {
protected:
    void TearDown() override {
        TProgramForms::TearDown();
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
    // A headless run with its own layer; atWait runs as each wait ends, with the last frame.
    void Run(additions::views::TViewsLayer& layer, const std::function<void(const TMovieFrame&)>& atWait) {
        additions::exporting::THeadlessRun run(std::nullopt, kMillisecondsPerSliderStep);
        run.Triangle();
        layer.SceneDrawn();
        Control_Panel->OnFrame = [&](const TMovieFrame& f) { layer.FrameDrawn(f); };
        run.Movies([&] { atWait(*run.LastFrame()); });
        Control_Panel->OnFrame = nullptr;
    }
};

TPixelPoint Pixel(double x, double y) { return {Draw2D->ScreenX(x), Draw2D->ScreenY(y)}; }

picture::TColor At(const QImage& image, TPixelPoint p) {
    const QRgb c = image.pixel(p.X, p.Y);
    return picture::RGB(qRed(c), qGreen(c), qBlue(c));
}

QImage Png(const QStringList& arguments) {
    testprogram::TScratch scratch;
    const QString file = QString::fromStdString((scratch / "picture.png").string());
    const testprogram::TRun run = testprogram::RunGeomovies(QStringList{"--triangle", file} + arguments);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return QImage(file, "png").convertToFormat(QImage::Format_RGB32);
}

// Nine frames: the first, a middle one and the last of each movie, with the flip's turn.
const std::vector<std::pair<const char*, additions::views::TMoment>> kMoments{
    {"rotation:1", {TMovie::Rotation, 1}},     {"rotation:50", {TMovie::Rotation, 50}},
    {"rotation:100", {TMovie::Rotation, 100}}, {"flip:1", {TMovie::Flip, 1}},
    {"flip:21", {TMovie::Flip, 21}},           {"flip:41", {TMovie::Flip, 41}},
    {"scaling:1", {TMovie::Scaling, 1}},       {"scaling:20", {TMovie::Scaling, 20}},
    {"scaling:40", {TMovie::Scaling, 40}},
};

}  // namespace

// The arrows' tips are where the matrix's first two rows put (1, 0) and (0, 1); the
// executable's --at draws the same pixels as the layer here; and every pixel that the views
// do not cover is the picture's own.
TEST_F(Views, TheUnitVectorsEndAtTheMatrixRowsAndLeaveTheRestOfThePicture) {
    additions::views::TViewsLayer layer(*Draw2D);
    layer.SetShown(TViewSet().With(TView::Vectors));
    std::map<std::string, TCapture> captured;
    Run(layer, [&](const TMovieFrame& f) {
        for (const auto& [name, moment] : kMoments)
            if (moment.Is(f) && !captured.contains(name)) captured[name] = Capture(f, *layer.Layer());
    });
    ASSERT_EQ(captured.size(), kMoments.size());
    for (const auto& [name, moment] : kMoments) {
        SCOPED_TRACE(name);
        const TCapture& c = captured[name];
        const QImage withViews = Png({"--at", name, "--show", "vectors"}), without = Png({"--at", name});
        ASSERT_EQ(withViews.size(), QSize(c.picture.Width(), c.picture.Height()));
        const TMatrix3& m = c.frame.matrix;
        const TPixelPoint origin = Pixel(0, 0);
        for (auto [tip, colour] : {std::pair{Pixel(m(1, 1), m(1, 2)), additions::views::kViewColours.firstVector},
                                   {Pixel(m(2, 1), m(2, 2)), additions::views::kViewColours.secondVector}}) {
            EXPECT_TRUE(c.Covered(tip.X, tip.Y));
            // A tip at the origin lies under the other arrow's start.
            if (std::abs(tip.X - origin.X) + std::abs(tip.Y - origin.Y) > 2) {
                EXPECT_EQ(At(withViews, tip), colour);
            }
        }
        int covered = 0;
        for (int y = 0; y < withViews.height(); ++y)
            for (int x = 0; x < withViews.width(); ++x) {
                const TPixelPoint p{x, y};
                ASSERT_EQ(At(without, p), c.picture.Pixel(x, y)) << x << ", " << y;
                if (!c.Covered(x, y)) ASSERT_EQ(At(withViews, p), At(without, p)) << x << ", " << y;
                else ++covered;
            }
        EXPECT_GT(covered, 60);
        // The executable lays the same layer over the same picture.
        for (int y = 0; y < withViews.height(); ++y)
            for (int x = 0; x < withViews.width(); ++x) ASSERT_EQ(At(withViews, {x, y}), c.composed.Pixel(x, y));
    }
}

// Before the first movie the views show the identity on the base triangle.
TEST_F(Views, AfterTriangleTheVectorsAreTheAxesUnitVectors) {
    const QImage picture = Png({"--show", "vectors"});
    additions::exporting::THeadlessRun run(std::nullopt, kMillisecondsPerSliderStep);
    run.Triangle();
    EXPECT_EQ(At(picture, Pixel(1, 0)), additions::views::kViewColours.firstVector);
    EXPECT_EQ(At(picture, Pixel(0, 1)), additions::views::kViewColours.secondVector);
}

// The square is drawn in the reversed colour exactly while the determinant is negative:
// from the flip's frame 21 on, where it is -2^-42, never in the scaling, whose factor passes
// through -2.4e-12 at its frame 20 but whose determinant is that factor squared.
TEST_F(Views, TheSquareTakesTheReversedColourExactlyFromFlipFrame21) {
    additions::views::TViewsLayer layer(*Draw2D);
    layer.SetShown(TViewSet().With(TView::Square));
    int waits = 0;
    Run(layer, [&](const TMovieFrame& f) {
        ++waits;
        const picture::TLayer& l = *layer.Layer();
        int kept = 0, turned = 0;
        for (int y = 0; y < l.Height(); ++y)
            for (int x = 0; x < l.Width(); ++x) {
                if (l.CoverAt(x, y) == 0) continue;
                kept += l.ColourAt(x, y) == additions::views::kViewColours.kept;
                turned += l.ColourAt(x, y) == additions::views::kViewColours.reversed;
            }
        SCOPED_TRACE(std::string(additions::numbers::MovieKey(f.movie)) + ":" + std::to_string(f.frame));
        const bool reversed = f.movie == TMovie::Flip && f.frame >= 21;
        EXPECT_EQ(kept > 0, !reversed);
        EXPECT_EQ(turned > 0, reversed);
    });
    EXPECT_EQ(waits, kFramesInARun + 2);
}

// At each movie's last frame the paths hold the pixel of each corner at every frame of that
// movie, as the numbers' table gives them, and nothing else; a movie begins them afresh.
TEST_F(Views, TheCornerPathsHoldEveryFramesCornersOfTheMovie) {
    additions::views::TViewsLayer layer(*Draw2D);
    layer.SetShown(TViewSet().With(TView::Paths));
    std::set<std::pair<int, int>> visited;
    int checked = 0;
    Run(layer, [&](const TMovieFrame& f) {
        if (f.frame == 1) visited.clear();
        for (const TPixelPoint p : additions::numbers::PixelsOf(f, *Draw2D)) visited.insert({p.X, p.Y});
        if (f.frame != f.Frames() || checked == static_cast<int>(f.movie) + 1) return;
        ++checked;
        SCOPED_TRACE(additions::numbers::MovieKey(f.movie));
        const picture::TLayer& l = *layer.PathsLayer();
        std::set<std::pair<int, int>> drawn;
        for (int y = 0; y < l.Height(); ++y)
            for (int x = 0; x < l.Width(); ++x)
                if (layer.Layer()->Covers(x, y)) drawn.insert({x, y});
        // Each pixel with the plus around it.
        std::set<std::pair<int, int>> expected;
        for (auto [x, y] : visited)
            for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                if (x + dx >= 0 && y + dy >= 0 && x + dx < l.Width() && y + dy < l.Height())
                    expected.insert({x + dx, y + dy});
        EXPECT_EQ(drawn, expected);
        for (auto [x, y] : visited) EXPECT_EQ(l.ColourAt(x, y), additions::views::kViewColours.corners);
    });
    EXPECT_EQ(checked, 3);
}

// A screen that takes from the layers only the parts they tell of shows, at every wait of a
// run and however the views are switched, exactly the layers as they stand: nothing that
// changed goes untold, though parts that came out as before are not told again.
TEST_F(Views, WhatTheLayersTellOfIsEveryPixelThatChanged) {
    // The four views, and the five with the eigen lines, which on a straight path stand still.
    for (const TViewSet shown : {TViewSet::All(), TViewSet::Every()}) {
        SCOPED_TRACE(shown.Bits());
        additions::views::TViewsLayer layer(*Draw2D);
        layer.SetShown(shown);
        const std::map<int, TViewSet> switches{
            {20, TViewSet().With(TView::Square)},
            {45, shown.With(TView::Vectors, false)},
            {100, TViewSet()},
            {101, shown},
            {150, TViewSet().With(TView::Paths)},
        };
        struct TScreen {
            const picture::TLayer* layer;
            std::vector<std::uint32_t> pixels;
            std::uint32_t At(int x, int y) const {
                return (std::uint32_t{layer->CoverAt(x, y)} << 24) | layer->ColourAt(x, y);
            }
            void Take(const picture::TRect& r) {
                for (int y = r.Top(); y <= r.Bottom(); ++y)
                    for (int x = r.Left(); x <= r.Right(); ++x)
                        pixels[static_cast<std::size_t>(y) * layer->Width() + x] = At(x, y);
            }
            int Differing() const {
                int differing = 0;
                for (int y = 0; y < layer->Height(); ++y)
                    for (int x = 0; x < layer->Width(); ++x)
                        differing += pixels[static_cast<std::size_t>(y) * layer->Width() + x] != At(x, y);
                return differing;
            }
        };
        std::vector<TScreen> screens;
        long told = 0;
        layer.OnChange = [&](const picture::TRect& r) {
            told += static_cast<long>(r.Width()) * r.Height();
            for (TScreen& screen : screens) screen.Take(r);
        };
        int wait = 0;
        additions::exporting::THeadlessRun run(std::nullopt, kMillisecondsPerSliderStep);
        run.Triangle();
        layer.SceneDrawn();
        for (const picture::TLayer* l : {layer.Layer(), layer.PathsLayer()})
            screens.push_back({l, std::vector<std::uint32_t>(static_cast<std::size_t>(l->Width()) * l->Height())});
        for (TScreen& screen : screens)
            screen.Take(picture::TRect(0, 0, screen.layer->Width(), screen.layer->Height()));
        Control_Panel->OnFrame = [&](const TMovieFrame& f) { layer.FrameDrawn(f); };
        run.Movies([&] {
            if (const auto s = switches.find(++wait); s != switches.end()) layer.SetShown(s->second);
            for (const TScreen& screen : screens) ASSERT_EQ(screen.Differing(), 0) << "wait " << wait;
        });
        Control_Panel->OnFrame = nullptr;
        EXPECT_EQ(wait, kFramesInARun + 2);
        EXPECT_GT(told, 0);
    }
}

// However the views are switched during a run, the layer that each frame redraws in part is
// the layer a drawing of those views from nothing gives at that frame.
TEST_F(Views, WhatEachFrameRedrawsIsWhatADrawingFromNothingGives) {
    // The four views, and the five with the eigen lines, which on a straight path stand still.
    for (const TViewSet shown : {TViewSet::All(), TViewSet::Every()}) {
        SCOPED_TRACE(shown.Bits());
        additions::views::TViewsLayer layer(*Draw2D);
        layer.SetShown(shown);
        // Views switched at some waits, one at a time and all at once.
        const std::map<int, TViewSet> switches{
            {30, shown.With(TView::Paths, false)},
            {60, shown},
            {90, TViewSet().With(TView::Names)},
            {110, shown.With(TView::Square, false)},
            {125, shown},
            {170, TViewSet()},
            {175, shown},
        };
        std::vector<TMovieFrame> movie;  // the frames of the movie playing
        int wait = 0;
        Run(layer, [&](const TMovieFrame& f) {
            if (f.frame == 1 && (movie.empty() || movie.back().movie != f.movie)) movie.clear();
            if (movie.empty() || movie.back().movie != f.movie || movie.back().frame != f.frame) movie.push_back(f);
            if (const auto s = switches.find(++wait); s != switches.end()) layer.SetShown(s->second);
            additions::views::TViewsLayer fresh(*Draw2D);
            fresh.SceneDrawn();
            for (const TMovieFrame& drawn : movie) fresh.FrameDrawn(drawn);
            fresh.SetShown(layer.Shown());
            ASSERT_TRUE(*fresh.Layer() == *layer.Layer()) << "wait " << wait;
        });
        EXPECT_EQ(wait, kFramesInARun + 2);
    }
}
