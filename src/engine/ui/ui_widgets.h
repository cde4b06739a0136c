#pragma once
// The UI elements: images (filled for bars and cooldowns, or sliced for
// panels), text labels (wrapped, outlined, shadowed) and buttons. Each draws
// into its entity's UIRect.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "engine/ui/ui_selectable.h"

namespace eng {

class UIImage : public Component {
  GRUBBLES_COMPONENT_BODY(UIImage)
  /// Sprite name; empty fills the rect with the colour.
  std::string sprite;
  Color color;
  /// Part of the image shown, 0..1 (health and XP bars, cooldowns).
  float fillAmount = 1;
  /// "horizontal", "vertical" or "radial360" (a clock sweep from the origin).
  std::string fillMethod = "horizontal";
  /// Where the fill starts: "left", "right", "bottom" or "top"; empty is left
  /// for horizontal, bottom for vertical and top for radial fills.
  std::string fillOrigin;
  /// Radial fills sweep clockwise (else counter-clockwise).
  bool fillClockwise = true;
  /// Keep the sprite's own proportions inside the rect.
  bool preserveAspect = true;
  /// Sliced panels: corners of this many sprite pixels keep their size (drawn
  /// in reference pixels) while the middle stretches; 0 stretches the whole sprite.
  float border = 0;
  /// Takes the pointer; false lets it through (overlays, decoration).
  bool raycastTarget = true;

  void setSprite(const std::string& name) { sprite = name; }
  void setFillAmount(float amount) { fillAmount = amount; }
  void setColor(Color c) { color = c; }
};

class UIText : public Component {
  GRUBBLES_COMPONENT_BODY(UIText)
  /// The text; "\n" starts a new line.
  std::string text;
  Color color;
  /// Line height in reference pixels.
  float fontSize = 48;
  /// "left", "center" or "right".
  std::string align = "center";
  /// Break lines between words to fit the rect's width.
  bool wrap = false;
  /// Distance between line centres, in line heights.
  float lineSpacing = 1.15f;
  /// Drawn round the letters when its alpha is above 0.
  Color outline{0, 0, 0, 0};
  /// Outline thickness, reference pixels.
  float outlineWidth = 2;
  /// Drawn behind the letters, offset by shadowOffset, when its alpha is above 0.
  Color shadow{0, 0, 0, 0};
  /// Shadow offset, reference pixels, y up.
  Vec2 shadowOffset{3, -3};

  void setText(const std::string& t) { text = t; }
  void setColor(Color c) { color = c; }
  /// The lines to draw at a pixel size and rect width (kept until one of them changes).
  const std::vector<std::string>& lines(float pixelHeight, float width);

 private:
  std::string cachedText_;
  float cachedHeight_ = -1, cachedWidth_ = -1;
  bool cachedWrap_ = false;
  std::vector<std::string> cachedLines_;
};

class UIButton : public UISelectable {
  GRUBBLES_COMPONENT_BODY(UIButton)
  /// The entity whose component operation a click calls (none = this entity).
  EntityRef target;
  /// "Component.operation" called on the target.
  std::string onClick;
  /// Argument passed when the operation takes one.
  std::string argument;

  /// Runs the click as if tapped (keyboard, gamepad, console).
  void click();
  void submit() override { click(); }
  void onPointerClick(const PointerEvent&) override { click(); }
};

}  // namespace eng
