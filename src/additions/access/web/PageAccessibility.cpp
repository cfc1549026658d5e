#include "PageAccessibility.h"

#include "i18n/Catalogue.h"

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "forms/Page.h"
#include "access/PaceInWords.h"
#include "forms/Button.h"
#include "forms/Image.h"
#include "forms/TrackBar.h"

namespace additions::access {

namespace {

// The slider's pace is its value in words, which the browser tells a reader at each change,
// without its direction: the description says which way is slower. A key that cannot move
// it past an end says so.
void DescribeSpeed(forms::TTrackBar& speed) {
    forms::page::SetAccessibleName(speed.Handle(), i18n::Tr("Accessible", "Speed"));
    forms::page::SetValueText(speed.Handle(), PaceInWords(speed.Position()));
    forms::page::SetDescription(speed.Handle(), SliderDirection());
    speed.OnChange = [&speed, told = speed.Position()](forms::TObject*) mutable {
        if (speed.Position() == told) {
            if (told == speed.Min() || told == speed.Max()) forms::page::Announce(PaceAfterKey(told, told));
            return;
        }
        told = speed.Position();
        forms::page::SetValueText(speed.Handle(), PaceInWords(told));
    };
}

}  // namespace

TPageAccessibility::TPageAccessibility(TDraw2D& drawingWindow, TControl_Panel& controlPanel)
    : narrator_(drawingWindow, [&controlPanel] { return &controlPanel.Pause; }) {
    DescribeSpeed(*controlPanel.TrackBar1);
    const int picture = drawingWindow.Image1->Handle();
    forms::page::SetDescription(picture, narrator_.Description());
    narrator_.OnAnnounce = [this, picture] {
        forms::page::SetDescription(picture, narrator_.Description());
        forms::page::Announce(narrator_.Notice());
    };
    // After "Triangle" has drawn.
    forms::TButton& triangle = *controlPanel.Button1;
    triangle.OnClick = [this, draw = triangle.OnClick](forms::TObject* sender) {
        draw(sender);
        narrator_.SceneDrawn();
    };
}

}  // namespace additions::access
