/*
 * Walks the faces by increasing size, so the last one that fits is the largest.
 */
#include "Font.h"

namespace picture {

const TGlyphFace& FaceFor(const TFont& font) {
    const std::span<const TGlyphFace> faces = LabelFaces();
    // Stands when no face fits: the smallest.
    const TGlyphFace* chosen = &faces.front();
    for (const TGlyphFace& face : faces) {
        const bool fits = font.Height > 0 ? face.cellHeight <= font.Height : face.pixelSize <= -font.Height;
        if (fits) chosen = &face;
    }
    return *chosen;
}

}  // namespace picture
