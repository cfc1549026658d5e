#pragma once
// A moment of a lesson as a link carries it: the frame a run is paused at, the views over
// the picture, the speed slider's position and whether "Numbers" shows, written as the
// link's fragment, "at=flip:21&show=square,names&speed=1&numbers=1". The page and the
// desktop open the same moments.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "views/Moment.h"
#include "views/Views.h"
#include "yourmap/Chain.h"
#include "yourmap/Map.h"
#include "yourmap/Path.h"

namespace additions::moment {

struct TMomentLink {
    std::optional<views::TMoment> at;  // none: no run is played
    views::TViewSet show;
    int speed = 1;  // the slider's position
    bool numbers = false;
    std::optional<yourmap::TNamedMap> map;  // the class's map, played instead of "Movies"
    yourmap::TPath path = yourmap::TPath::Straight;
    // Maps in a row: those after the first, each with its path.
    yourmap::TChain later = {};
};

// A teacher's worksheet as its link carries it, "sheet=rotation:25,flip:21&show=names&answers=1":
// the moments, read back by the worksheet's list reader, the views, the answers, true scale,
// and the class's map for moments of it.
struct TSheetLink {
    std::vector<views::TMoment> moments;
    views::TViewSet show;
    bool answers = false;
    bool trueScale = false;
    std::optional<yourmap::TNamedMap> map;
    yourmap::TPath path = yourmap::TPath::Straight;
};

// The link's maps in a row, the first one's path with it; none without a map.
yourmap::TChain ChainOf(const TMomentLink& link);
void SetChain(TMomentLink& link, const yourmap::TChain& chain);
// "map=1,2,0,1;0,-1,1,0": the maps in a row, at most five, separated by semicolons; false for
// text that is not, the link left as it was.
bool ReadMaps(std::string_view text, TMomentLink& link);
// "path=turning" for every map, or "path=straight;turning" a path for each; false for text
// that is neither, the link left as it was. Read after the maps.
bool ReadPaths(std::string_view text, TMomentLink& link);

// None for text that is not a whole number from lowest to highest, the slider's positions.
std::optional<int> ParseSpeed(std::string_view text, int lowest, int highest);

// "flip:21", "map:2:30", as ParseMoment reads it.
std::string MomentText(const views::TMoment& at);
// The fragment without its "#": only the fields that say something, in a fixed order, the
// map before the moment that plays it.
std::string LinkFragment(const TMomentLink& link);
// The sheet's fragment without its "#": the moments first, then only the fields that say
// something; the map only where a moment is the map's.
std::string SheetFragment(const TSheetLink& sheet);

}  // namespace additions::moment
