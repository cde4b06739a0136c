#pragma once
// Screen-space layout. A Canvas is the root of a UI tree and fills the
// game's cropped 16:9 picture; every UI entity carries a UIRect placed inside
// its parent's rect, in reference pixels of a 1920 x 1080 screen. A
// CanvasGroup fades or locks a whole branch of the tree.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class Canvas : public Component {
  GRUBBLES_COMPONENT_BODY(Canvas)
  /// Canvases draw in increasing order; the highest one takes the pointer first.
  int sortOrder = 0;
  /// Layout size the rects are written for.
  Vec2 referenceResolution{1920, 1080};
  /// Multiplies the alpha of everything under it (fades).
  float alpha = 1;
  /// Keyboard and gamepad move the focus among this canvas's controls (off for the HUD).
  bool navigation = true;

  /// Window pixels per reference pixel.
  float scale() const;
  /// The canvas's rect in window pixels (y down).
  Rect screenRect() const;
};

class CanvasGroup : public Component {
  GRUBBLES_COMPONENT_BODY(CanvasGroup)
  /// Multiplies the alpha of everything under it, 0..1.
  float alpha = 1;
  /// False makes every control under it inert and drawn disabled.
  bool interactable = true;
  /// False lets the pointer pass through the branch to whatever lies below.
  bool blocksRaycasts = true;

  void setAlpha(float a) { alpha = a; }
  void setInteractable(bool on) { interactable = on; }
  void setBlocksRaycasts(bool on) { blocksRaycasts = on; }
};

/// False when a canvas group above (or on) the entity makes it non-interactable.
bool groupsAllowInteraction(const Entity& entity);

class UIRect : public Component {
  GRUBBLES_COMPONENT_BODY(UIRect)
  /// Point of the parent rect the element hangs from, 0..1, (0, 0) = bottom-left.
  Vec2 anchor{0.5f, 0.5f};
  /// Point of the element placed on the anchor, 0..1.
  Vec2 pivot{0.5f, 0.5f};
  /// Offset from the anchor, reference pixels, y up.
  Vec2 position;
  /// Size, reference pixels.
  Vec2 size{100, 100};
  /// Fill the parent rect (minus `size` as a margin on each side when negative).
  bool stretch = false;

  /// Rect in window pixels (y down), from the canvas down.
  Rect screenRect() const;
  /// Rect in window pixels inside a parent rect, `scale` window pixels per reference pixel.
  Rect rectIn(Rect parent, float scale) const;
  Canvas* canvas() const;
  void setPosition(Vec2 p) { position = p; }
};

}  // namespace eng
