#pragma once
// Keyboard and gamepad focus: the arrows, W A S D and the left stick move it
// to the nearest control in that direction on the topmost canvas that allows
// navigation; Enter, Space or the gamepad's A press the focused control (with
// nothing focused, the first button), and left and right step a focused slider.
#include <vector>

#include "engine/scene/entity_ref.h"
#include "engine/ui/ui_tree.h"

namespace eng {

class Input;
class UISelectable;

class UINavigator {
 public:
  void update(const std::vector<UIElement>& elements, const Input& input);
  /// The focused control, or null.
  UISelectable* focus() const;
  void setFocus(UISelectable* control);
  void clear() { focus_.reset(); }

 private:
  EntityRef focus_;
  Vec2 stickWas_;  ///< Last frame's left-stick direction, each axis -1, 0 or 1.
};

}  // namespace eng
