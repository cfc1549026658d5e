/*
 * Plays a chain of maps on the program's picture, a single map being a chain of one. Each map's
 * name and run data are built once and shared by its frames; each frame erases the shown triangle,
 * draws the next, reports it to OnFrame and waits a tick.
 */
#include "MapMovie.h"

#include <memory>

#include "MapName.h"
#include "MapRun.h"

#include "i18n/Catalogue.h"
#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"

#include <forms/Image.h>

namespace additions::yourmap {

namespace {

// The map's name, and in a longer chain which map of it plays: "Map 2 of 3: A shear ...".
std::string NameInChain(const TChain& chain, std::size_t i) {
    const std::string name = NameLines(chain[i].map).front();
    if (chain.size() == 1) return name;
    //: Which map of a chain plays, %1 of %2, and its name %3; M1 plays first
    return i18n::Filled(i18n::Tr("YourMap", "Map %1 of %2: %3"),
                        {std::to_string(i + 1), std::to_string(chain.size()), name});
}

}  // namespace

void PlayMap(const TNamedMap& named, TPath path) { PlayChain({{named, path}}); }

void PlayChain(const TChain& chain) {
    TControl_Panel& panel = *Control_Panel;
    TDraw2D& d = *Draw2D;
    const TMoviePause::TRun playing(panel.Pause);
    // Drawing the same corners twice under not-xor restores the pixels, so the shown corners must
    // match what is on the picture before each erase.
    d.ShownA = kBaseA;
    d.ShownB = kBaseB;
    d.ShownC = kBaseC;
    d.Image1->Canvas().Pen.Mode = picture::TPenMode::pmNotXor;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const auto name = std::make_shared<const std::string>(NameInChain(chain, i));
        const auto run =
            std::make_shared<const TMapRun>(TMapRun{chain[i].map.map, chain[i].path, ChainProduct(chain, i),
                                                    static_cast<int>(i), static_cast<int>(chain.size())});
        // Starts at 1, since the triangle before the first step is already the shown one; the last
        // k gives the fraction 1.
        for (int k = 1; k <= kMapFrames; ++k) {
            const TMatrix3 matrix = ChainFrameMatrix(chain, i, k);
            d.CanvasTriangle(d.ShownA, d.ShownB, d.ShownC, d.Red, d.Green, d.Blue);
            // Computed from the base corners each time, so rounding does not build up from frame
            // to frame.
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
    }
    // Back to plain copying, so that later drawing overwrites pixels instead of combining with
    // them.
    d.Image1->Canvas().Pen.Mode = picture::TPenMode::pmCopy;
}

}  // namespace additions::yourmap
