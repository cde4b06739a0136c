#pragma once
// On each menu button: tints the button's text the way the button itself is
// tinted (grey under the pointer, darker while pressed, dimmed while it takes
// no presses), ticks softly when the pointer comes onto it, and plays the click
// sound when the button is pressed, by the pointer, a tap, Enter or the
// gamepad's A.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/ui/ui_pointer.h"

namespace eng {
class UISelectable;
class UIText;
}  // namespace eng

namespace game {

class MenuButton : public eng::Component, public eng::UIPointerHandler {
  GRUBBLES_COMPONENT_BODY(MenuButton)
  /// The text's own colour, taken when the button starts.
  eng::Color baseColor;
  /// The button's interactable state in the previous frame.
  bool interactableDelay = true;
  /// Sound played on a press (a SoundManager clip); empty plays none.
  std::string clickSound = "click";
  /// Its volume, 0..1.
  float clickVolume = 0.6f;
  /// Sound played when the pointer comes onto the button while it takes presses; empty plays none.
  std::string hoverSound = "hover";
  float hoverVolume = 0.5f;

  void onStart() override;
  void onFrame() override;
  void onPointerEnter(const eng::PointerEvent&) override;
  void onPointerExit(const eng::PointerEvent&) override;
  void onPointerDown(const eng::PointerEvent&) override;
  void onPointerUp(const eng::PointerEvent&) override;

 private:
  bool interactable() const;
  void tint(eng::Color state);
  void click();
  eng::UISelectable* button_ = nullptr;
  eng::UIText* text_ = nullptr;
};

}  // namespace game
