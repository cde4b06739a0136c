#pragma once
// The UI elements: images (with a fill amount for bars), text labels and
// buttons. Each draws into its entity's UIRect.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace eng {

class UIImage : public Component {
  GRUBBLES_COMPONENT_BODY(UIImage)
  /// Sprite name; empty fills the rect with the colour.
  std::string sprite;
  Color color;
  /// Part of the image shown from the left, 0..1 (health and XP bars).
  float fillAmount = 1;
  /// Keep the sprite's own proportions inside the rect.
  bool preserveAspect = true;

  void setSprite(const std::string& name) { sprite = name; }
  void setFillAmount(float amount) { fillAmount = amount; }
};

class UIText : public Component {
  GRUBBLES_COMPONENT_BODY(UIText)
  std::string text;
  Color color;
  /// Line height in reference pixels.
  float fontSize = 48;
  /// "left", "center" or "right".
  std::string align = "center";

  void setText(const std::string& t) { text = t; }
};

class UIButton : public Component {
  GRUBBLES_COMPONENT_BODY(UIButton)
  bool interactable = true;
  /// The entity whose component operation a click calls (none = this entity).
  EntityRef target;
  /// "Component.operation" called on the target.
  std::string onClick;
  /// Argument passed when the operation takes one.
  std::string argument;
  Color normalColor{1, 1, 1, 1};
  Color hoverColor{0.9f, 0.9f, 0.9f, 1};
  Color pressedColor{0.7f, 0.7f, 0.7f, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 0.6f};

  bool hovered() const { return hovered_; }
  bool pressed() const { return pressed_; }
  /// Runs the click as if tapped (keyboard, gamepad, console).
  void click();

 private:
  friend class UISystem;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace eng
