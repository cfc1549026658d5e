#pragma once
// The moments a worksheet shows, as a teacher lists them: "rotation:25,flip:10,flip:21,map:60",
// each a moment as --at takes it, in the order the sheet shows them.
#include <string>
#include <string_view>
#include <vector>

#include "views/Moment.h"

namespace additions::worksheet {

// More would not make a sheet a class works through in a lesson, and keeps the file small.
constexpr int kMostMoments = 12;

enum class TListProblem { None, Empty, TooMany, BadMoment };

struct TMomentListRead {
    std::vector<views::TMoment> moments;  // empty where the list cannot be read
    TListProblem problem = TListProblem::None;
    std::string item;  // with BadMoment: the item that is not a moment
};

TMomentListRead ParseMomentList(std::string_view list);
// "rotation:25,flip:10": the list as ParseMomentList reads it back.
std::string MomentListText(const std::vector<views::TMoment>& moments);

}  // namespace additions::worksheet
