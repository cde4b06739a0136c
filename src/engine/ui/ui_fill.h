#pragma once
// Geometry of partly shown and sliced images, apart from any renderer: each
// piece is a window-pixel rect and the part of the image it shows.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct ImagePiece {
  Rect px;    ///< Where it goes, window pixels, y down.
  Rect part;  ///< The part of the image, 0..1 from its top-left corner.
};

// The pieces showing `amount` (0..1) of an image drawn into `area`. Methods:
// "horizontal" and "vertical" (one piece) or "radial360", a clock sweep from
// `origin` ("top", "right", "bottom", "left") drawn as thin horizontal bands,
// about one per two pixels of height. See UIImage for the origins' defaults.
std::vector<ImagePiece> fillPieces(Rect area, const std::string& method, const std::string& origin, bool clockwise,
                                   float amount);

// The nine pieces of a sliced image: corners of `corner` pixels on screen show
// `cornerPart` of the image (as fractions of its width and height).
std::vector<ImagePiece> slicePieces(Rect area, Vec2 corner, Vec2 cornerPart);

}  // namespace eng
