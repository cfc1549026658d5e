#pragma once
// What a frame of the movies shows, as the program computed it: which movie, which frame,
// the parameter the frame's matrix was built from, that matrix, and the triangle it drew.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "Geometry.h"

namespace additions::yourmap {
struct TMapRun;
}

// The three movies of a run of "Movies", and the class's own map ("Your Map"), which plays
// on its own.
enum class TMovie { Rotation, Flip, Scaling, Map };

// Frames per movie: what the arithmetic of each movie's parameter gives; the class's map
// takes sixty steps from the identity to it.
constexpr std::array kFramesOfMovie{100, 41, 40, 60};
constexpr int kMoviesInARun = 3;
constexpr int kFramesInARun = kFramesOfMovie[0] + kFramesOfMovie[1] + kFramesOfMovie[2];

struct TMovieFrame {
    TMovie movie;
    int frame;         // counted from 1 within its movie
    double parameter;  // the angle in radians, the flip's x stretch or the scale factor
    TMatrix3 matrix;
    std::array<THomPoint, 3> shown;
    // On the class's own map's frames, the map's exact name ("A shear along y = 0 (the
    // x-axis) by 2"), in the language in use, for what shows or speaks the frame; shared by
    // the run's frames, since it is worked out once from the map's rationals.
    std::shared_ptr<const std::string> mapName = nullptr;
    // On the same frames, the map in exact rationals and its path, shared by the run's frames,
    // for what works the frame out exactly rather than from its doubles; only carried here.
    std::shared_ptr<const additions::yourmap::TMapRun> mapRun = nullptr;
    int Frames() const { return kFramesOfMovie[static_cast<int>(movie)]; }
};

using TFrameObserver = std::function<void(const TMovieFrame&)>;
