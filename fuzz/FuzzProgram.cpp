/*
 * Builds the Qt application and the drawing form on the first call and hands back the same form on
 * every later one, so state set by one input is still there for the next.
 */
#include "FuzzProgram.h"

#include <QApplication>
#include <cstdlib>

#include "program/Graph2d_2005.h"
#include "forms/Application.h"
#include "forms/Image.h"
#include "support/Offscreen.h"

TDraw2D& FuzzDrawingWindow() {
    static TDraw2D* window = [] {
        UseOffscreenPlatform();
        // Static because QApplication keeps a reference to argc.
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        static QApplication app(argc, argv);
        forms::Application.Initialize(argc, argv);
        forms::Application.CreateForm(Draw2D);
        // The form goes before the Qt application does, at exit.
        std::atexit([] { forms::Application.FreeForms(); });
        Draw2D->Image1->Canvas();
        return Draw2D;
    }();
    return *window;
}
