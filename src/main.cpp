// GeoMovies: a triangle in a labelled coordinate system, rotated, flipped and scaled frame
// by frame at the pace of the speed slider.
#include "ControlPanel.h"
#include "forms/Application.h"

int main(int argc, char** argv) {
    forms::Application.Initialize(argc, argv);
    forms::Application.CreateForm(Control_Panel);
    forms::Application.Run();
    return 0;
}
