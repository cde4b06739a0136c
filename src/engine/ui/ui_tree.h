#pragma once
// One walk over the UI trees per use: every active element of every canvas
// with its rect and what the canvas groups above it say, in drawing order.
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Canvas;
class Entity;
class World;

struct UIElement {
  Entity* entity = nullptr;
  Rect rect;                   ///< Window pixels, y down.
  float alpha = 1;             ///< The canvas's alpha times every group's above.
  bool interactable = true;    ///< No canvas group above locks it.
  bool blocksRaycasts = true;  ///< No canvas group above lets the pointer through.
  const Canvas* canvas = nullptr;
  float scale = 1;  ///< Window pixels per reference pixel.
};

// Elements (active entities with a UIRect) of the canvases in sort order, each
// tree depth first: a later element draws on top of an earlier one. A canvas
// inside another canvas's tree is a tree of its own.
std::vector<UIElement> collectUI(World& world);
// The same into `out` (cleared first), with `canvases` as working space, for a
// caller that keeps both from frame to frame.
void collectUI(World& world, std::vector<UIElement>& out, std::vector<Canvas*>& canvases);

}  // namespace eng
