#pragma once
// Screen-space layout. A Canvas is the root of a UI tree and fills the whole
// window; every UI entity carries a UIRect placed inside its parent's rect, in
// reference pixels. The canvas scales its reference resolution (1920 x 1080)
// to fit the window, so on a window of another shape the reference grows in
// the longer dimension: a wide window gets a wider canvas, and anchored
// elements reach the window's edges. An upright window (a phone held tall)
// takes the reference turned, 1080 x 1920, so its text is as large as on
// the same phone held sideways; panels wider than that fit themselves in
// (UIRect::fitInParent). The player's UI
// scale multiplies every canvas's scale. A CanvasGroup fades or locks a whole
// branch of the tree.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

/// The player's UI scale: every canvas's scale times this (1 = as laid out).
/// Kept for the whole run, across scenes; a value that is no number reads as
/// 1, and one outside kMinUIScale..kMaxUIScale as the nearest end.
void setUIScale(float scale);
float uiScale();
inline constexpr float kMinUIScale = 0.5f;
inline constexpr float kMaxUIScale = 2.0f;

class Canvas : public Component {
  GRUBBLES_COMPONENT_BODY(Canvas)
  /// Canvases draw in increasing order; the highest one takes the pointer first.
  int sortOrder = 0;
  /// Layout size the rects are written for; the canvas shows at least this
  /// much (more in the window's longer dimension) at a UI scale of 1.
  Vec2 referenceResolution{1920, 1080};
  /// Multiplies the alpha of everything under it (fades).
  float alpha = 1;
  /// Keyboard and gamepad move the focus among this canvas's controls (off for the HUD).
  bool navigation = true;

  /// Window pixels per reference pixel: the window's size over the reference
  /// resolution (turned for an upright window), the smaller of the two
  /// ratios, times the UI scale.
  float scale() const;
  /// The canvas's rect in window pixels (y down): the whole window.
  Rect screenRect() const;
  /// The canvas's size in reference pixels.
  Vec2 referenceSize() const;
};

/// The scale and rect of a canvas in a window of `window` pixels; what
/// Canvas::scale and Canvas::screenRect give for the renderer's window.
float canvasScale(Vec2 referenceResolution, Vec2 window, float userScale);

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

/// Where an element lies and how large its reference pixel is.
struct UIPlacement {
  Rect rect;        ///< Window pixels, y down.
  float scale = 1;  ///< Window pixels per reference pixel, for it and its children.
};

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
  /// Shrink the element and everything under it, keeping its shape and its
  /// place, as far as it takes to lie wholly inside the parent rect (a panel
  /// on a small window or under a large UI scale). No effect when stretched.
  bool fitInParent = false;

  /// Rect in window pixels (y down), from the canvas down.
  Rect screenRect() const;
  /// Rect and scale from the canvas down.
  UIPlacement placement() const;
  /// Rect and scale inside a parent rect whose reference pixel is `scale` window pixels.
  UIPlacement placeIn(Rect parent, float scale) const;
  Canvas* canvas() const;
  void setPosition(Vec2 p) { position = p; }
};

}  // namespace eng
