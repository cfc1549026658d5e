#include "ControlPanel.h"

#include "Graph2d_2005.h"
#include "picture/Canvas.h"
#include "numeric/Real6.h"

// The toolkit-bound forms headers come through the include path: the desktop build and
// the browser build each put their own backend there.
#include <forms/Button.h>
#include <forms/FormBuilder.h>
#include <forms/Image.h>
#include <forms/StaticText.h>
#include <forms/Timer.h>
#include <forms/TrackBar.h>

#include <optional>

using numeric::Extended;
using numeric::TReal6;

TControl_Panel* Control_Panel = nullptr;
bool TickFlag = false;

namespace {

// 4 pi / 100 and 0.05 as the 6-byte real holds them: the first a little below its exact
// value, the second a little above.
constexpr TReal6 kRotationStep = TReal6::FromBytes({0x7E, 0xB9, 0x90, 0xFC, 0xAD, 0x00});
constexpr TReal6 kFactorStep = TReal6::FromBytes({0x7C, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C});
constexpr TReal6 kOne = TReal6::FromBytes({0x81, 0x00, 0x00, 0x00, 0x00, 0x00});

// Two full turns, from 2 pi with a 64-bit significand (a double and its remainder).
Extended FourPi() { return (Extended(0x1.921fb54442d18p+2) + Extended(0x1.1a62633145c07p-52)) * Extended(2); }

void MirrorInYAxis(THomPoint& p) { p.X = -p.X; }

}  // namespace

const forms::FormDesign<TControl_Panel>& TControl_Panel::Design() {
    using namespace forms;
    using F = TControl_Panel;
    static const FormDesign<F> design{
        .caption = "Control Panel",
        .bounds = {38, 106, 225, 192},
        .color = clWhite,
        .useColor = false,
        .font = {"MS Sans Serif", -10},
        .visible = true,
        .onCreate = &F::SetDrawCaption,
        .controls =
            {
                ButtonDesign<F>{&F::Button1, {7, 7, 72, 26}, "Triangle", &F::Construct_Of_Triangle},
                ButtonDesign<F>{&F::Button2, {7, 39, 72, 27}, "Movies", &F::Movies},
                ButtonDesign<F>{&F::Button3, {7, 72, 72, 26}, "Exit", &F::Finish},
                StaticTextDesign<F>{&F::StaticText9, {9, 137, 11, 15}, "\u00A9", {"Symbol", -9}},
                StaticTextDesign<F>{&F::StaticText10, {22, 137, 74, 15}, "2005 Geometry", {"Small Fonts", -9}},
                TrackBarDesign<F>{&F::TrackBar1,
                                  {112, 20, 45, 111},
                                  {.min = 1, .max = 10, .position = 1, .frequency = 1, .lineSize = 1, .pageSize = 2}},
                StaticTextDesign<F>{&F::StaticText1, {113, 2, 48, 20}, "Speed ", {"MS Sans Serif", -15}},
                StaticTextDesign<F>{&F::StaticText2, {146, 28, 29, 20}, "max", {"MS Sans Serif", -15}},
                StaticTextDesign<F>{&F::StaticText3, {146, 106, 25, 20}, "min", {"MS Sans Serif", -15}},
                TimerDesign<F>{&F::Timer1, 1000, true, &F::Timer1Timer},
            },
    };
    return design;
}

void TControl_Panel::Create() {
    forms::BuildForm(*this, Design());
    // Only a wait reads the ticks: between movies the timer keeps its rhythm without waking
    // the program.
    Timer1->SetQuietWhenUnwatched(true);
}

void TControl_Panel::SetDrawCaption(TObject*) {
    forms::Application.CreateForm(Draw2D);
    Draw2D->SetCaption("Movies");
}

void TControl_Panel::Finish(TObject*) {
    Draw2D->SetVisible(false);
    forms::Halt(0);
}

void TControl_Panel::Timer1Timer(TObject*) {
    Timer1->SetInterval(TrackBar1->Position() * kMillisecondsPerSliderStep);
    TickFlag = true;
}

namespace {

// A tick has been seen; whether it ends the wait. A held tick is taken back, so that the
// wait needs a fresh one.
bool TickEndsWait() {
    if (Control_Panel->Pause.LetsTickEndWait(forms::Application.Terminated())) return true;
    TickFlag = false;
    return false;
}

}  // namespace

namespace {

bool PauseHolds() { return Control_Panel->Pause.Holds(forms::Application.Terminated()); }

// Held still, no tick could end the wait: the wait stops watching the timer, so that none
// wakes the program, until the user resumes or steps. A tick that came while held is taken
// back, as any held tick is, and so is the one that fell due while nobody watched; one that
// came with the resume or the step counts.
void SitOutTheHold(std::optional<forms::TTimer::TWatch>& watching, forms::TTimer& timer) {
    watching.reset();
    do {
        TickFlag = false;
        forms::Application.HandleMessage();
    } while (PauseHolds());
    const bool tickCameWithTheRelease = TickFlag;
    watching.emplace(timer);
    TickFlag = tickCameWithTheRelease;
}

}  // namespace

void WaitTick() {
    if (Control_Panel->Pause.EndsWaitWithoutTick()) {
        if (Control_Panel->OnWaitEnded) Control_Panel->OnWaitEnded(*Draw2D->Image1->Bitmap());
        return;
    }
    forms::TTimer& timer = *Control_Panel->Timer1;
    std::optional<forms::TTimer::TWatch> watching(std::in_place, timer);
    TickFlag = false;
    // A tick that fell due while the frame was drawn ends the wait at once.
    forms::Application.ProcessMessages();
    while (!TickFlag || !TickEndsWait()) {
        // After a failed restart no tick would ever come: try once more, else stop waiting.
        if (!timer.TryRestart()) return;
        if (PauseHolds()) SitOutTheHold(watching, timer);
        else forms::Application.HandleMessage();
    }
    if (Control_Panel->OnWaitEnded) Control_Panel->OnWaitEnded(*Draw2D->Image1->Bitmap());
}

void TControl_Panel::Construct_Of_Triangle(TObject*) {
    TDraw2D& d = *Draw2D;
    d.VertexA = {6, 2, 1};
    d.VertexB = {2, 1, 1};
    d.VertexC = {3, 4, 1};
    d.XMin = -7;
    d.XMax = 8;
    d.YMax = 8;
    picture::TCanvas& canvas = d.Image1->Canvas();
    // The vertical range follows the window's outer proportions.
    d.YMin = (Extended(d.YMax) - (Extended(d.XMax) - Extended(d.XMin)) * Extended(d.Height()) / Extended(d.Width()))
                 .ToDouble();
    d.SetWindow(d.XMin, d.XMax, d.YMin, d.YMax);
    canvas.Pen.Width = 1;
    canvas.Font.Color = picture::clRed;
    canvas.Font.Height = 10;
    d.Red = 255;
    d.Green = 0;
    d.Blue = 0;
    d.DrawAxisX(d.XMin, d.XMax, 0, d.Red, d.Green, d.Blue);
    d.DrawAxisY(d.YMin, d.YMax, 0, d.Red, d.Green, d.Blue);
    d.Red = 0;
    d.CanvasTriangle(d.VertexA, d.VertexB, d.VertexC, d.Red, d.Green, d.Blue);
}

void TControl_Panel::Movies(TObject*) {
    const TMoviePause::TRun playing(Pause);
    TDraw2D& d = *Draw2D;
    TMatrix3 MovieMatrix;

    // Every frame erases the shown triangle by drawing it again under the not-xor pen,
    // computes the new one from the base triangle, draws it and waits for the next tick.
    const auto frame = [&](TMovie movie, int k, double parameter) {
        d.CanvasTriangle(d.ShownA, d.ShownB, d.ShownC, d.Red, d.Green, d.Blue);
        d.TransformTriangle(d.VertexA, d.VertexB, d.VertexC, MovieMatrix, d.ShownA, d.ShownB, d.ShownC);
        d.CanvasTriangle(d.ShownA, d.ShownB, d.ShownC, d.Red, d.Green, d.Blue);
        if (OnFrame) OnFrame({movie, k, parameter, MovieMatrix, {d.ShownA, d.ShownB, d.ShownC}});
    };
    const auto showBase = [&] {
        d.ShownA = d.VertexA;
        d.ShownB = d.VertexB;
        d.ShownC = d.VertexC;
    };

    const auto RotationMovie = [&] {
        TReal6 angle;
        showBase();
        const Extended limit = FourPi();
        int k = 0;
        do {
            angle = TReal6(angle.ToExtended() + kRotationStep.ToExtended());
            d.RotationMatrix(angle.ToDouble(), MovieMatrix);
            frame(TMovie::Rotation, ++k, angle.ToDouble());
            WaitTick();
        } while (angle.ToExtended() <= limit);
        d.DirectTriangle(d.ShownA, d.ShownB, d.ShownC, d.Red, d.Green, d.Blue);
    };

    const auto FlipMovie = [&] {
        d.StretchVec.X = (Extended(1.0) + kFactorStep.ToExtended()).ToDouble();
        d.StretchVec.Y = 0;
        d.StretchVec.W = 1;
        showBase();
        int k = 0;
        do {
            d.StretchVec.X = (Extended(d.StretchVec.X) - kFactorStep.ToExtended()).ToDouble();
            d.StretchMatrix(d.StretchVec, MovieMatrix);
            frame(TMovie::Flip, ++k, d.StretchVec.X);
            WaitTick();
        } while (Extended(d.StretchVec.X) > Extended(-1.0));
        d.CanvasTriangle(d.ShownA, d.ShownB, d.ShownC, d.Red, d.Green, d.Blue);
    };

    const auto ScaleMovie = [&] {
        TReal6 factor = kOne;
        showBase();
        int k = 0;
        do {
            factor = TReal6(factor.ToExtended() - kFactorStep.ToExtended());
            d.ScaleMatrix(factor.ToDouble(), MovieMatrix);
            frame(TMovie::Scaling, ++k, factor.ToDouble());
            forms::Application.ProcessMessages();
            WaitTick();
        } while (factor.ToExtended() > Extended(-1.0));
    };

    d.Image1->Canvas().Pen.Mode = picture::TPenMode::pmNotXor;
    RotationMovie();
    WaitTick();
    FlipMovie();
    WaitTick();
    MirrorInYAxis(d.VertexA);
    MirrorInYAxis(d.VertexB);
    MirrorInYAxis(d.VertexC);
    ScaleMovie();
    d.Image1->Canvas().Pen.Mode = picture::TPenMode::pmCopy;
}
