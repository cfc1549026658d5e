#pragma once
// A recording written as an animated GIF that loops forever: one global palette, each frame
// after the first only its rectangle, left in place for the next.
#include <QIODevice>
#include <QString>

#include "MovieRecording.h"

namespace exporting {

// False on failure, with error saying why.
bool WriteGif(const TMovieRecording& recording, QIODevice& device, QString& error);

}  // namespace exporting
