#pragma once
// A recording written as an animated GIF that loops forever: one global palette, each frame
// after the first only its rectangle, left in place for the next.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "MovieRecording.h"

namespace additions::exporting {

// Takes the next bytes of the file; false when they could not be kept.
using TByteSink = std::function<bool(const std::uint8_t* bytes, std::size_t length)>;

// False on failure, with error saying why.
bool WriteGif(const TMovieRecording& recording, const TByteSink& sink, std::string& error);

// The whole file in memory; empty on failure, with error saying why.
std::vector<std::uint8_t> GifBytes(const TMovieRecording& recording, std::string& error);

}  // namespace additions::exporting
