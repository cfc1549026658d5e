#pragma once
// What the eigen lines view shows, in a sentence for a screen reader: the lines the map keeps
// with their eigenvalues, a singular map's kernel and image, or that every line stays, is
// turned or goes to 0.
#include <string>

#include "yourmap/EigenLines.h"

namespace additions::access {

std::string EigenLinesSpoken(const yourmap::TEigenLines& lines);

}  // namespace additions::access
