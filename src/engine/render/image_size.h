#pragma once
// Reads an image's pixel size without decoding it, so a headless run knows
// every sprite's world size without SDL or a rasteriser.
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace eng {

// Size in SVG pixels from the root <svg> element's width/height (unitless, px,
// pt, pc, mm, cm or in) or, where those are missing or relative, its viewBox.
// Throws ContentError(file, ...) when the text has no usable size.
Vec2 readSvgPixelSize(std::string_view svgText, const std::string& file);

// Width and height from a PNG's header. Throws ContentError(file, ...) if the
// bytes do not start like a PNG.
Vec2 readPngPixelSize(std::string_view bytes, const std::string& file);

}  // namespace eng
