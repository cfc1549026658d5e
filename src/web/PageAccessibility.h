#pragma once
// What a screen reader is told on the page beyond the controls' own texts: the slider is
// named "Speed" and says its pace in words.
class TControl_Panel;

void DescribeControls(TControl_Panel& controlPanel);
