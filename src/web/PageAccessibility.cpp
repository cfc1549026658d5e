/*
 * Gives the slider its name and first spoken pace at once, then refreshes the pace from the
 * slider's position whenever OnChange runs.
 */
#include "PageAccessibility.h"

#include "ControlPanel.h"
#include "Page.h"
#include "access/PaceInWords.h"
#include "forms/TrackBar.h"

void DescribeControls(TControl_Panel& controlPanel) {
    forms::TTrackBar& speed = *controlPanel.TrackBar1;
    forms::page::SetAccessibleName(speed.Handle(), "Speed");
    const auto sayPace = [&speed](forms::TObject*) { forms::page::SetValueText(speed.Handle(), PaceInWords(speed.Position())); };
    sayPace(nullptr);
    speed.OnChange = sayPace;
}
