// The eigen lines view on headless runs of the program's own windows and through the real
// executable's --at and --show: the seed movies' lines at every frame (the flip's axes, the
// rotation's none, the scaling's every line), the class's map's lines along their exact
// directions and standing still on the straight path, and a picture with nothing to draw
// left as it is.
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "export/HeadlessRun.h"
#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "support/DesktopProgram.h"
#include "support/ProgramForms.h"
#include "support/RunProgram.h"
#include "views/EigenLinesDrawing.h"
#include "views/ViewColours.h"
#include "views/ViewsLayer.h"
#include "yourmap/FrameLines.h"
#include "yourmap/MapRun.h"
#include <forms/Application.h>
#include <forms/Image.h>

using additions::views::TView;
using additions::views::TViewSet;
using additions::yourmap::TEigenLines;
using TKind = additions::yourmap::TEigenLines::TKind;

namespace {

const TViewSet kEigenOnly = TViewSet().With(TView::Eigen);

class EigenLinesView : public testprogram::TProgramForms {
protected:
    void TearDown() override {
        TProgramForms::TearDown();
        EXPECT_EQ(errors, std::vector<std::string>{});
    }
};

picture::TColor At(const QImage& image, int x, int y) {
    const QRgb c = image.pixel(x, y);
    return picture::RGB(qRed(c), qGreen(c), qBlue(c));
}

QImage Png(const QStringList& arguments) {
    testprogram::TScratch scratch;
    const QString file = QString::fromStdString((scratch / "picture.png").string());
    const testprogram::TRun run = testprogram::RunGeomovies(QStringList{"--triangle", file} + arguments);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return QImage(file, "png").convertToFormat(QImage::Format_RGB32);
}

bool AnyCovered(const picture::TLayer& layer) {
    for (int y = 0; y < layer.Height(); ++y)
        for (int x = 0; x < layer.Width(); ++x)
            if (layer.Covers(x, y)) return true;
    return false;
}

// The directions drawn, as (x, y) pairs.
std::set<std::pair<double, double>> Directions(const TEigenLines& lines) {
    std::set<std::pair<double, double>> out;
    for (const auto& line : lines.lines) out.insert({line.x, line.y});
    return out;
}

}  // namespace

// The flip (x, y) -> (s x, y) keeps the axes at every frame but its first, the identity; the
// rotation's frames all have a sine other than 0, so that every line is turned and nothing
// is drawn; the scaling keeps every line, its frame 20 included, whose factor is -2.4e-12.
TEST_F(EigenLinesView, TheSeedMoviesKeepTheAxesNoLineOrEveryLine) {
    additions::views::TViewsLayer layer(*Draw2D);
    layer.SetShown(kEigenOnly);
    additions::exporting::THeadlessRun run(std::nullopt, kMillisecondsPerSliderStep);
    run.Triangle();
    layer.SceneDrawn();
    EXPECT_FALSE(AnyCovered(*layer.Layer()));
    Control_Panel->OnFrame = [&](const TMovieFrame& f) { layer.FrameDrawn(f); };
    int frames = 0, flipWithAxes = 0;
    run.Movies([&] {
        const TMovieFrame& f = *run.LastFrame();
        SCOPED_TRACE(std::to_string(static_cast<int>(f.movie)) + ":" + std::to_string(f.frame));
        const TEigenLines lines = additions::yourmap::FrameEigenLines(f);
        ++frames;
        switch (f.movie) {
        case TMovie::Rotation:
            ASSERT_NE(f.matrix(1, 2), 0.0);
            EXPECT_EQ(lines.kind, TKind::EveryLineTurned);
            EXPECT_FALSE(AnyCovered(*layer.Layer()));
            break;
        case TMovie::Flip:
            if (f.matrix(1, 1) == 1) {
                EXPECT_EQ(lines.kind, TKind::EveryLineStays);
                break;
            }
            EXPECT_EQ(lines.kind, TKind::Lines);
            EXPECT_EQ(Directions(lines), (std::set<std::pair<double, double>>{{1, 0}, {0, 1}}));
            // Both drawn: right along the x-axis and up along the y-axis, away from the tags.
            EXPECT_EQ(layer.Layer()->ColourAt(Draw2D->ScreenX(2.5), Draw2D->ScreenY(0)),
                      additions::views::kViewColours.eigenLines);
            EXPECT_EQ(layer.Layer()->ColourAt(Draw2D->ScreenX(0), Draw2D->ScreenY(2.5)),
                      additions::views::kViewColours.eigenLines);
            ++flipWithAxes;
            break;
        case TMovie::Scaling:
            EXPECT_EQ(lines.kind, TKind::EveryLineStays);
            EXPECT_FALSE(AnyCovered(*layer.Layer()));
            break;
        case TMovie::Map: ADD_FAILURE(); break;
        }
    });
    Control_Panel->OnFrame = nullptr;
    EXPECT_GE(frames, kFramesInARun);
    EXPECT_GE(flipWithAxes, kFramesOfMovie[1] - 1);
}

// Each line's pixels lie along its exact direction, worked out here from the quadratic's
// roots in long double, at every frame of the straight path, where the lines are drawn with
// the same pixels throughout while their tags follow the eigenvalues.
TEST_F(EigenLinesView, TheLinesLieAlongTheExactDirectionsAndStandStillOnTheStraightPath) {
    additions::exporting::THeadlessRun run(std::nullopt, kMillisecondsPerSliderStep);
    run.Triangle();
    for (const char* text : {"1,1,1,0", "1,2,2,4", "3,1,0,-2", "1,-2,-3,1"}) {
        SCOPED_TRACE(text);
        const additions::yourmap::TMap m = *additions::yourmap::ParseMap(text);
        const long double a = m.a.ToDouble(), b = m.b.ToDouble(), c = m.c.ToDouble(), d = m.d.ToDouble();
        const long double half = (a + d) / 2, root = std::sqrt(half * half - (a * d - b * c));
        additions::views::TViewsLayer layer(*Draw2D);
        layer.SceneDrawn();
        layer.SetShown(kEigenOnly);
        const auto mapRun = std::make_shared<const additions::yourmap::TMapRun>(
            additions::yourmap::TMapRun{m, additions::yourmap::TPath::Straight});
        const picture::TPoint origin{Draw2D->ScreenX(0), Draw2D->ScreenY(0)};
        const picture::TSize size{layer.Layer()->Width(), layer.Layer()->Height()};
        std::vector<additions::views::TEigenLinesDrawing::TStroke> firstStrokes;
        for (int k = 1; k <= additions::yourmap::kMapFrames; ++k) {
            const TMovieFrame frame{
                TMovie::Map, k,       0,     additions::yourmap::FrameMatrix(m, additions::yourmap::TPath::Straight, k),
                {},          nullptr, mapRun};
            layer.FrameDrawn(frame);
            const additions::views::TEigenLinesDrawing drawing = additions::views::DrawEigenLines(
                additions::yourmap::FrameEigenLines(frame), origin, Draw2D->ScaleX, Draw2D->ScaleY, size);
            if (k == 1) firstStrokes = drawing.strokes;
            ASSERT_EQ(drawing.strokes.size(), firstStrokes.size());
            for (std::size_t i = 0; i < firstStrokes.size(); ++i) {
                EXPECT_EQ(drawing.strokes[i].from.X, firstStrokes[i].from.X) << k;
                EXPECT_EQ(drawing.strokes[i].from.Y, firstStrokes[i].from.Y) << k;
                EXPECT_EQ(drawing.strokes[i].to.X, firstStrokes[i].to.X) << k;
                EXPECT_EQ(drawing.strokes[i].to.Y, firstStrokes[i].to.Y) << k;
            }
            if (k % 20 != 0) continue;
            // Along each exact line, from the origin out to 200 pixels either way, the layer
            // holds the line's colour within a pixel, but where a tag stands on it.
            for (const long double lambda : {half - root, half + root}) {
                long double vx = b, vy = lambda - a;
                if (std::abs(vx) + std::abs(vy) < 1e-12L) {
                    vx = lambda - d;
                    vy = c;
                }
                long double px = vx * Draw2D->ScaleX, py = -vy * Draw2D->ScaleY;
                const long double length = std::sqrt(px * px + py * py);
                px /= length;
                py /= length;
                int onLine = 0, steps = 0;
                for (int s = -200; s <= 200; ++s) {
                    const int x = origin.X + static_cast<int>(std::lround(px * s)),
                              y = origin.Y + static_cast<int>(std::lround(py * s));
                    if (x < 1 || y < 1 || x >= size.Width - 1 || y >= size.Height - 1) continue;
                    ++steps;
                    bool near = false;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            near |=
                                layer.Layer()->ColourAt(x + dx, y + dy) == additions::views::kViewColours.eigenLines;
                    onLine += near;
                }
                EXPECT_GT(steps, 150) << k;
                EXPECT_GE(onLine, steps - 40) << k << " at " << static_cast<double>(lambda);
            }
        }
    }
}

// With every line turned, at the rotation's frame 50, the view draws nothing and the picture
// is the one without it; at the flip's frame 10 it draws the axes over the picture's.
TEST_F(EigenLinesView, TheExecutablesShowEigenDrawsOnlyLinesThatStay) {
    EXPECT_EQ(Png({"--at", "rotation:50", "--show", "eigen"}), Png({"--at", "rotation:50"}));
    const QImage flip = Png({"--at", "flip:10", "--show", "eigen"});
    additions::exporting::THeadlessRun run(std::nullopt, kMillisecondsPerSliderStep);
    run.Triangle();
    for (const auto [x, y] : {std::pair{3.0, 0.0}, {-3.0, 0.0}, {0.0, 3.0}, {0.0, -3.0}})
        EXPECT_EQ(At(flip, Draw2D->ScreenX(x), Draw2D->ScreenY(y)), additions::views::kViewColours.eigenLines);
}
