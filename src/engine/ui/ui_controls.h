#pragma once
// Controls with a value: a toggle (settings switches) and a slider (volume,
// brightness). Each calls "Component.operation" on its target when the player
// changes the value, with the new value when the operation takes an argument.
#include <string>

#include "engine/scene/entity_ref.h"
#include "engine/ui/ui_selectable.h"

namespace eng {

class UIToggle : public UISelectable {
  GRUBBLES_COMPONENT_BODY(UIToggle)
  bool isOn = false;
  /// The entity whose operation a change calls (none = this entity).
  EntityRef target;
  /// "Component.operation" called with the new state ("true" / "false").
  std::string onValueChanged;
  /// Shown while on, hidden while off.
  EntityRef checkmark;

  /// Sets the state; a change calls onValueChanged.
  void setIsOn(bool on);
  void toggle() { setIsOn(!isOn); }

  void onStart() override { showState(); }
  void onLateFrame() override { showState(); }
  void submit() override;
  void onPointerClick(const PointerEvent&) override { submit(); }

 private:
  void showState();
};

class UISlider : public UISelectable {
  GRUBBLES_COMPONENT_BODY(UISlider)
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  /// Values snap to whole numbers and the keys step by 1 (else by a tenth of the range).
  bool wholeNumbers = false;
  /// The entity whose operation a change calls (none = this entity).
  EntityRef target;
  /// "Component.operation" called with the new value.
  std::string onValueChanged;
  /// Its image's horizontal fill shows the value.
  EntityRef fill;
  /// Its anchor slides along its parent's rect with the value; the pointer drags along that rect.
  EntityRef handle;

  /// Sets the value, clamped and snapped; a change calls onValueChanged.
  void setValue(float v);
  /// The value as 0..1 of the range.
  float normalizedValue() const;

  void onStart() override { showValue(); }
  void onLateFrame() override { showValue(); }
  bool stepHorizontally(int direction) override;
  void onPointerDown(const PointerEvent& e) override { dragTo(e.position); }
  void onPointerDrag(const PointerEvent& e) override { dragTo(e.position); }

 private:
  void dragTo(Vec2 pointer);
  void showValue();
  float snapped(float v) const;
};

}  // namespace eng
