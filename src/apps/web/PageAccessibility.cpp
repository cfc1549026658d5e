/*
 * Puts the slider's pace in words and the narrator's description of the picture on the page's
 * elements, once at construction and again as the slider changes or the narrator announces.
 */
#include "PageAccessibility.h"

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "forms/Page.h"
#include "access/PaceInWords.h"
#include "forms/Button.h"
#include "forms/Image.h"
#include "forms/TrackBar.h"

namespace {

void DescribeSpeed(forms::TTrackBar& speed) {
    forms::page::SetAccessibleName(speed.Handle(), "Speed");
    const auto sayPace = [&speed](forms::TObject*) { forms::page::SetValueText(speed.Handle(), PaceInWords(speed.Position())); };
    // OnChange reports only later changes, so the starting position is put into words here.
    sayPace(nullptr);
    speed.OnChange = sayPace;
}

}  // namespace

TPageAccessibility::TPageAccessibility(TDraw2D& drawingWindow, TControl_Panel& controlPanel)
    : narrator_(drawingWindow, [&controlPanel] { return &controlPanel.Pause; }) {
    DescribeSpeed(*controlPanel.TrackBar1);
    narrator_.OnAnnounce = [this, &drawingWindow] {
        forms::page::SetDescription(drawingWindow.Image1->Handle(), narrator_.Description());
    };
    narrator_.OnAnnounce();
    // After "Triangle" has drawn.
    forms::TButton& triangle = *controlPanel.Button1;
    // The capture copies the button's present handler before the assignment replaces it, so a
    // click still draws. The new handler holds this, so the object must outlive the button's
    // clicks.
    triangle.OnClick = [this, draw = triangle.OnClick](forms::TObject* sender) {
        draw(sender);
        narrator_.SceneDrawn();
    };
}
