#include "MapMovie.h"

#include <memory>

#include "MapName.h"
#include "MapRun.h"

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"

#include <forms/Image.h>

namespace additions::yourmap {

void PlayMap(const TNamedMap& named, TPath path) {
    const TMap& map = named.map;
    const auto name = std::make_shared<const std::string>(NameLines(named).front());
    const auto run = std::make_shared<const TMapRun>(TMapRun{map, path});
    TControl_Panel& panel = *Control_Panel;
    TDraw2D& d = *Draw2D;
    const TMoviePause::TRun playing(panel.Pause);
    d.ShownA = kBaseA;
    d.ShownB = kBaseB;
    d.ShownC = kBaseC;
    d.Image1->Canvas().Pen.Mode = picture::TPenMode::pmNotXor;
    for (int k = 1; k <= kMapFrames; ++k) {
        const TMatrix3 matrix = FrameMatrix(map, path, k);
        d.CanvasTriangle(d.ShownA, d.ShownB, d.ShownC, d.Red, d.Green, d.Blue);
        d.TransformTriangle(kBaseA, kBaseB, kBaseC, matrix, d.ShownA, d.ShownB, d.ShownC);
        d.CanvasTriangle(d.ShownA, d.ShownB, d.ShownC, d.Red, d.Green, d.Blue);
        if (panel.OnFrame)
            panel.OnFrame({TMovie::Map,
                           k,
                           static_cast<double>(k) / kMapFrames,
                           matrix,
                           {d.ShownA, d.ShownB, d.ShownC},
                           name,
                           run});
        WaitTick();
    }
    d.Image1->Canvas().Pen.Mode = picture::TPenMode::pmCopy;
}

}  // namespace additions::yourmap
