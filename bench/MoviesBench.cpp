// The movies' pace and cost, in process on the offscreen platform. One whole run at "max"
// with the real timer: the time from the first frame's tick to the last against 182 x 50 ms,
// the error of each interval between frames, and the processor time as a share of one core.
// Then the cost of one frame, alone and with all four views over the picture, and of one
// DirectTriangle; and the frame with the rounding the program used before (std::nearbyint on
// the 80-bit long double): the linker sends the program's RoundToInt32 through the benchmark
// (-Wl,--wrap), which passes it on to today's rounding or the one before through one pointer,
// in short turns. It prints figures and fails on no machine speed.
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
#include <optional>
#include <type_traits>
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
#include "numeric/FloatErrors.h"
#include "support/Offscreen.h"
#include "support/RoundingBefore.h"
#include "ShortForm.h"

namespace {

using Clock = std::chrono::steady_clock;

// The rounding before, for the frame set beside today's: std::nearbyint, which saves and
// restores the floating-point environment around each rounding, then the cast from long
// double, as the program's RoundToInt32 was written. The hardware value is read in place,
// as the program's own rounding reads it; only a build on MPFR needs its bits.
std::int32_t RoundAsBefore(const numeric::Extended* self) {
#if GEOMOVIES_EXTENDED_MPFR
    const std::optional<std::int32_t> rounded = support::RoundingBefore(support::AsLongDouble(self->Bits()));
#else
    static_assert(sizeof(numeric::Extended) == sizeof(long double) && std::is_trivially_copyable_v<numeric::Extended>);
    long double value;
    std::memcpy(&value, self, sizeof value);
    const std::optional<std::int32_t> rounded = support::RoundingBefore(value);
#endif
    if (!rounded) throw numeric::FloatInvalidOperation();
    return *rounded;
}

}  // namespace

#if GEOMOVIES_EXTENDED_MPFR
#define GEOMOVIES_ROUNDING_SYMBOL(prefix) prefix##_ZNK7numeric12MpfrExtended12RoundToInt32Ev
#else
#define GEOMOVIES_ROUNDING_SYMBOL(prefix) prefix##_ZNK7numeric16HardwareExtended12RoundToInt32Ev
#endif
extern "C" std::int32_t GEOMOVIES_ROUNDING_SYMBOL(__real_)(const numeric::Extended* self);
namespace {
// Both roundings are reached the same way, through this pointer: the frames set side by
// side differ in the rounding's own code and nothing else.
std::int32_t (*rounding)(const numeric::Extended*) = &GEOMOVIES_ROUNDING_SYMBOL(__real_);
}  // namespace
extern "C" std::int32_t GEOMOVIES_ROUNDING_SYMBOL(__wrap_)(const numeric::Extended* self) { return rounding(self); }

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

// A frame with today's rounding and with the one before, in turns of about a millisecond
// each, the two in either order: a busy machine that takes the processor away for a while
// spoils a turn or two, not the figure. Each side's cost is its cheapest turn, the ratio the
// median of the turns' own ratios. A warm-up turn of each comes first, uncounted.
struct TFrameAgainstBefore {
    double now = 0, before = 0, ratio = 0, lowerRatio = 0, upperRatio = 0;
    int turns = 0, framesATurn = 0;
};

template <class Frames>
TFrameAgainstBefore FrameAgainstBefore(Frames frames, int times) {
    const auto today = rounding;
    const auto measured = [&](bool before, int count) {
        rounding = before ? &RoundAsBefore : today;
        const double each = frames(count);
        rounding = today;
        return each;
    };
    TFrameAgainstBefore result;
    result.framesATurn = std::min(times, 200);
    result.turns = std::max(3, times / result.framesATurn);
    measured(false, result.framesATurn);
    measured(true, result.framesATurn);
    std::vector<double> ratios;
    result.now = result.before = 1e9;
    for (int turn = 0; turn < result.turns; ++turn) {
        const bool beforeFirst = turn % 2 == 1;
        const double first = measured(beforeFirst, result.framesATurn);
        const double second = measured(!beforeFirst, result.framesATurn);
        const double now = beforeFirst ? second : first, before = beforeFirst ? first : second;
        result.now = std::min(result.now, now);
        result.before = std::min(result.before, before);
        ratios.push_back(now / before);
    }
    std::sort(ratios.begin(), ratios.end());
    result.ratio = ratios[ratios.size() / 2];
    result.lowerRatio = ratios[ratios.size() / 4];
    result.upperRatio = ratios[ratios.size() * 3 / 4];
    return result;
}

void Drawing(int times) {
    TDraw2D& d = *Draw2D;
    picture::TCanvas& canvas = d.Image1->Canvas();
    canvas.Pen.Mode = picture::TPenMode::pmNotXor;
    // What a line tells of its pieces goes to the window's tiles to be sent: the window's
    // cost, which the run's profile counts (bench/profile.sh run), not the frame's.
    canvas.SetOnChange(nullptr);
    TMatrix3 m;
    const auto frames = [&](int count) {
        return MicrosecondsEach(count, [&](int i) {
            d.RotationMatrix(0.125663706143541276 * (i % 100), m);
            d.CanvasTriangle(d.ShownA, d.ShownB, d.ShownC, d.Red, d.Green, d.Blue);
            d.TransformTriangle(d.VertexA, d.VertexB, d.VertexC, m, d.ShownA, d.ShownB, d.ShownC);
            d.CanvasTriangle(d.ShownA, d.ShownB, d.ShownC, d.Red, d.Green, d.Blue);
        });
    };
    const TFrameAgainstBefore drawing = FrameAgainstBefore(frames, times);
    const double frame = drawing.now, frameBefore = drawing.before;
    const double direct =
        MicrosecondsEach(times, [&](int) { d.DirectTriangle(d.VertexA, d.VertexB, d.VertexC, 0, 0, 0); });
    const double withViews = FrameWithViews(additions::views::TViewSet::All(), times);
    const double withFive = FrameWithViews(additions::views::TViewSet::Every(), times);
    canvas.Pen.Mode = picture::TPenMode::pmCopy;
    std::printf("drawing: one frame (erase, transform, draw) %.2f us (goal < 50 us); one DirectTriangle %.2f us\n",
                frame, direct);
    std::printf(
        "drawing: the same frame with the rounding before (std::nearbyint) %.2f us; now / before %.2f x (goal <= "
        "0.7 x; the median of %d turns of %d frames each, the turns' middle half %.2f-%.2f x)\n",
        frameBefore, drawing.ratio, drawing.turns, drawing.framesATurn, drawing.lowerRatio, drawing.upperRatio);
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
