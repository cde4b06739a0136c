#pragma once
// Keyboard and gamepad focus: the arrows, W A S D and the left stick move it
// to the nearest control in that direction on the topmost canvas that allows
// navigation; Enter, Space or the gamepad's A press the focused control (with
// nothing focused, the first button), and left and right step a focused slider.
// Each move of the focus by a key, the d-pad or the stick publishes a
// UIFocusMoved, so the game can tick; focus given by code (a screen opening,
// a tap) publishes nothing.
#include <vector>

#include "engine/scene/entity_ref.h"
#include "engine/ui/ui_tree.h"

namespace eng {

class Entity;
class Input;
class UISelectable;

/// The keys or the gamepad moved the focus, once per step.
struct UIFocusMoved {
  Entity* from = nullptr;  ///< The control that had the focus, or null.
  Entity* to = nullptr;    ///< The control that has it now.
};

class UINavigator {
 public:
  void update(const std::vector<UIElement>& elements, const Input& input);
  /// The focused control, or null.
  UISelectable* focus() const;
  void setFocus(UISelectable* control);
  void clear() { focus_.reset(); }

 private:
  /// Focuses `control` and publishes the move.
  void moveFocus(UISelectable* control);
  EntityRef focus_;
  Vec2 stickWas_;  ///< Last frame's left-stick direction, each axis -1, 0 or 1.
};

}  // namespace eng
