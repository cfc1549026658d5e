// What one movie frame costs the program in the browser: the same loop as the desktop's
// movie benchmark (erase, transform, draw), called by the page's benchmark once "Triangle"
// has drawn. It leaves the shown triangle moved.
#include <chrono>
#include <emscripten.h>

#include "program/Graph2d_2005.h"
#include "picture/Canvas.h"
#include "forms/Image.h"

extern "C" EMSCRIPTEN_KEEPALIVE double geo_frame_cost_us(int frames) {
    TDraw2D& d = *Draw2D;
    picture::TCanvas& canvas = d.Image1->Canvas();
    canvas.Pen.Mode = picture::TPenMode::pmNotXor;
    TMatrix3 m;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        d.RotationMatrix(0.125663706143541276 * (i % 100), m);
        d.CanvasTriangle(d.ShownA, d.ShownB, d.ShownC, d.Red, d.Green, d.Blue);
        d.TransformTriangle(d.VertexA, d.VertexB, d.VertexC, m, d.ShownA, d.ShownB, d.ShownC);
        d.CanvasTriangle(d.ShownA, d.ShownB, d.ShownC, d.Red, d.Green, d.Blue);
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    canvas.Pen.Mode = picture::TPenMode::pmCopy;
    return spent.count() / frames;
}
