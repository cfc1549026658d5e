// The movies' pace and cost, in process on the offscreen platform. One whole run at "max"
// with the real timer: the time from the first frame's tick to the last against 182 x 50 ms,
// the error of each interval between frames, and the processor time as a share of one core.
// Then the cost of one frame, alone and with all four views over the picture, and of one
// DirectTriangle; and the frame with the rounding the program used before (std::nearbyint on
// the 80-bit long double), to which the linker sends the program's RoundToInt32 on request
// (-Wl,--wrap). It prints figures and fails on no machine speed.
#include <sys/resource.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <vector>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "forms/Application.h"
#include "picture/Canvas.h"
#include "forms/Button.h"
#include "forms/TrackBar.h"
#include "forms/Image.h"
#include "forms/Timer.h"
#include "numbers/qt/NumbersWindow.h"
#include "views/ViewsLayer.h"
#include "numeric/Extended.h"
#include "support/Offscreen.h"
#include "support/RoundingBefore.h"
#include "ShortForm.h"

namespace {

using Clock = std::chrono::steady_clock;

// The rounding before, for the frame set beside today's: a rounding mode saved and restored
// around each rounding, as std::nearbyint does it.
bool roundAsBefore = false;

std::int32_t RoundAsBefore(const numeric::Extended& value) {
    return support::RoundingBefore(support::AsLongDouble(value.Bits())).value_or(0);
}

}  // namespace

#if GEOMOVIES_EXTENDED_MPFR
#define GEOMOVIES_ROUNDING_SYMBOL(prefix) prefix##_ZNK7numeric12MpfrExtended12RoundToInt32Ev
#else
#define GEOMOVIES_ROUNDING_SYMBOL(prefix) prefix##_ZNK7numeric16HardwareExtended12RoundToInt32Ev
#endif
extern "C" std::int32_t GEOMOVIES_ROUNDING_SYMBOL(__real_)(const numeric::Extended* self);
extern "C" std::int32_t GEOMOVIES_ROUNDING_SYMBOL(__wrap_)(const numeric::Extended* self) {
    return roundAsBefore ? RoundAsBefore(*self) : GEOMOVIES_ROUNDING_SYMBOL(__real_)(self);
}

namespace {

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void Pacing() {
    QTest::mouseClick(Control_Panel->Button1, Qt::LeftButton);
    std::vector<Clock::time_point> ticks;
    Control_Panel->Timer1->SetOnTimer([&](forms::TObject* sender) {
        if (!TickFlag) ticks.push_back(Clock::now());  // this tick ends a wait: a frame's
        Control_Panel->Timer1Timer(sender);
    });
    const double cpuBefore = ProcessorSeconds();
    const Clock::time_point wallBefore = Clock::now();
    QTest::mouseClick(Control_Panel->Button2, Qt::LeftButton);
    const double cpu = ProcessorSeconds() - cpuBefore;
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();

    const double span = std::chrono::duration<double, std::milli>(ticks.back() - ticks.front()).count();
    std::vector<double> errors;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        errors.push_back(std::abs(std::chrono::duration<double, std::milli>(ticks[i] - ticks[i - 1]).count() - 50.0));
    std::sort(errors.begin(), errors.end());
    double mean = 0;
    for (double e : errors) mean += e;
    mean /= errors.size();
    const double p99 = errors[static_cast<std::size_t>(std::ceil(0.99 * errors.size())) - 1];
    const double expected = (ticks.size() - 1) * 50.0;
    std::printf("pacing: %zu waits; first to last frame tick %.1f ms against %.0f ms (%+.3f %%, goal within 0.5 %%)\n",
                ticks.size(), span, expected, 100 * (span - expected) / expected);
    std::printf("pacing: interval error mean %.3f ms, p99 %.3f ms (goal p99 < 2 ms)\n", mean, p99);
    std::printf("pacing: processor time %.3f s in %.3f s, %.2f %% of one core (goal < 3 %%)\n", cpu, wall,
                100 * cpu / wall);
}

template <class F>
double MicrosecondsEach(int n, F f) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < n; ++i) f(i);
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / n;
}

// The same frames with the views following them, as the program tells them of each: what
// the layers cost a frame, their changes told as a repaint would be, not yet on the screen.
double FrameWithViews(additions::views::TViewSet shown, int times) {
    TDraw2D& d = *Draw2D;
    additions::views::TViewsLayer layer(d);
    layer.SetShown(shown);
    layer.SceneDrawn();
    layer.OnChange = [](const picture::TRect&) {};
    TMovieFrame f{TMovie::Rotation, 1, 0, {}, {}};
    return MicrosecondsEach(times, [&](int i) {
        f.frame = 1 + i % 100;
        f.parameter = 0.125663706143541276 * f.frame;
        d.RotationMatrix(f.parameter, f.matrix);
        d.CanvasTriangle(d.ShownA, d.ShownB, d.ShownC, d.Red, d.Green, d.Blue);
        d.TransformTriangle(d.VertexA, d.VertexB, d.VertexC, f.matrix, d.ShownA, d.ShownB, d.ShownC);
        d.CanvasTriangle(d.ShownA, d.ShownB, d.ShownC, d.Red, d.Green, d.Blue);
        f.shown = {d.ShownA, d.ShownB, d.ShownC};
        layer.FrameDrawn(f);
    });
}

void Drawing(int times) {
    TDraw2D& d = *Draw2D;
    picture::TCanvas& canvas = d.Image1->Canvas();
    canvas.Pen.Mode = picture::TPenMode::pmNotXor;
    canvas.SetOnChange(nullptr);  // a repaint request per line is Qt's cost, not the frame's
    TMatrix3 m;
    const auto frames = [&] {
        return MicrosecondsEach(times, [&](int i) {
            d.RotationMatrix(0.125663706143541276 * (i % 100), m);
            d.CanvasTriangle(d.ShownA, d.ShownB, d.ShownC, d.Red, d.Green, d.Blue);
            d.TransformTriangle(d.VertexA, d.VertexB, d.VertexC, m, d.ShownA, d.ShownB, d.ShownC);
            d.CanvasTriangle(d.ShownA, d.ShownB, d.ShownC, d.Red, d.Green, d.Blue);
        });
    };
    // Today's rounding and the one before in turns, the fastest of each: a busy machine
    // slows both alike.
    double frame = 1e9, frameBefore = 1e9;
    for (int turn = 0; turn < 3; ++turn) {
        frame = std::min(frame, frames());
        roundAsBefore = true;
        frameBefore = std::min(frameBefore, frames());
        roundAsBefore = false;
    }
    const double direct =
        MicrosecondsEach(times, [&](int) { d.DirectTriangle(d.VertexA, d.VertexB, d.VertexC, 0, 0, 0); });
    const double withViews = FrameWithViews(additions::views::TViewSet::All(), times);
    const double withFive = FrameWithViews(additions::views::TViewSet::Every(), times);
    canvas.Pen.Mode = picture::TPenMode::pmCopy;
    std::printf("drawing: one frame (erase, transform, draw) %.2f us (goal < 50 us); one DirectTriangle %.2f us\n",
                frame, direct);
    std::printf(
        "drawing: the same frame with the rounding before (std::nearbyint) %.2f us; now / before %.2f x (goal <= "
        "0.7 x)\n",
        frameBefore, frame / frameBefore);
    std::printf("drawing: one frame with all four views %.2f us, %.2f x the frame alone (goal <= 1.5 x)\n", withViews,
                withViews / frame);
    std::printf("drawing: one frame with all five views %.2f us, %.2f x the frame alone\n", withFive, withFive / frame);
    std::printf("drawing: one frame with one view:");
    for (const additions::views::TViewName& name : additions::views::kViewNames)
        std::printf(" %s %.2f us%s", name.spoken, FrameWithViews(additions::views::TViewSet().With(name.view), times),
                    &name == &additions::views::kViewNames.back() ? "\n" : ",");

    // The "Numbers" window told of a frame, shown: what the movie's frame pays for it. Its
    // painting comes later, from the message loop; it is timed apart.
    additions::numbers::TNumbersWindow& numbers = *new additions::numbers::TNumbersWindow(d, *Control_Panel);
    numbers.show();
    QApplication::processEvents();
    const TMoviePause::TRun playing(Control_Panel->Pause);
    TMovieFrame shown{TMovie::Rotation, 1, 0.1256637061435412761, m, {d.ShownA, d.ShownB, d.ShownC}};
    const double told = MicrosecondsEach(times, [&](int i) {
        shown.frame = 1 + i % 100;
        numbers.FrameDrawn(shown);
    });
    const double painted = MicrosecondsEach(std::max(1, times / 40), [&](int) { numbers.repaint(); });
    std::printf(
        "numbers window: told of a frame %.2f us (goal at most the frame's own %.2f us); "
        "its repaint %.1f us, from the message loop\n",
        told, frame, painted);
}

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    forms::Application.Initialize(argc, argv);
    forms::Application.CreateForm(Control_Panel);
    // The short form: the pacing's one run, and each cost over a hundredth of the frames.
    const bool brief = ShortForm(argc, argv);
    Pacing();
    Drawing(brief ? 200 : 20000);
    forms::Application.FreeForms();
    return 0;
}
