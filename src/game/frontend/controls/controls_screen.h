#pragma once
// The main menu's controls screen. Its first page lists every action with
// what it answers to on the keyboard and on the gamepad (BindingButton);
// pressing one waits for the next key or gamepad button, Escape or the
// gamepad's Back (or the prompt's cancel button) giving up. A control
// another action holds moves over, and that action takes the old one
// instead; a key that always stays on its action is refused with a message.
// The second page, offered with touch controls, sets the on-screen sticks'
// size and place and shows them as they will be. Every change applies at once
// and is kept in the preferences ("InputBindings", "TouchSticks").
#include <string>

#include "engine/input/touch_stick_layout.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class BindingButton;

class ControlsScreen : public eng::Component {
  GRUBBLES_COMPONENT_BODY(ControlsScreen)
  /// Shown while waiting for a control; its UIText says what to press.
  eng::EntityRef prompt;
  eng::EntityRef promptText;
  /// UIText telling what the last change did (a control moved, a refusal).
  eng::EntityRef message;
  /// The two pages, one shown at a time.
  eng::EntityRef bindingsPage;
  eng::EntityRef sticksPage;
  /// The button leading to the sticks page, shown only with touch controls.
  eng::EntityRef sticksTab;
  /// UISliders over the TouchStickLayout ranges, and the UITexts showing them in per cent.
  eng::EntityRef stickSizeSlider;
  eng::EntityRef stickSideSlider;
  eng::EntityRef stickHeightSlider;
  eng::EntityRef stickSizeValue;
  eng::EntityRef stickSideValue;
  eng::EntityRef stickHeightValue;
  /// UIToggle: the move stick on the right (left-handed).
  eng::EntityRef swapSticksToggle;

  /// Waits for the next control of the button's device to bind it to.
  void waitForControl(BindingButton& button);
  bool waitingFor(const BindingButton& button) const;
  /// Stops waiting; nothing changes.
  void cancelWait();
  /// The page shown goes back to its defaults: every binding, or the sticks.
  void resetToDefaults();
  void showBindings();
  void showSticks();
  /// The sticks' sliders and toggle changed.
  void setStickSize();
  void setStickSide();
  void setStickHeight();
  void setSticksSwapped();

  void onActivate() override;
  void onDeactivate() override;
  void onFrame() override;

 private:
  void bind(BindingButton& button, const std::string& control);
  void storeSticks();
  /// A stick slider changed: its value goes into that field of the layout.
  void takeSlider(const eng::EntityRef& slider, float eng::TouchStickLayout::*field);
  void showSticksValues();
  void say(const std::string& text);
  eng::EntityRef waiting_;  ///< The BindingButton's entity while waiting.
};

}  // namespace game
