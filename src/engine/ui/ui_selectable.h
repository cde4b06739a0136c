#pragma once
// What buttons, toggles and sliders share: the interactable switch, the tint
// of their image by state, and keyboard / gamepad focus. The UI system sets
// the hover and press state from the pointers every frame.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/ui/ui_pointer.h"

namespace eng {

class UISelectable : public Component, public UIPointerHandler {
 public:
  /// The shared fields and operations; each control calls it from its own describe.
  static void describe(ClassBuilder& c);

  bool interactable = true;
  Color normalColor{1, 1, 1, 1};
  /// Under the pointer or focused.
  Color hoverColor{0.9f, 0.9f, 0.9f, 1};
  Color pressedColor{0.7f, 0.7f, 0.7f, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 0.6f};

  bool hovered() const { return hovered_; }
  bool pressed() const { return pressed_; }
  /// Holds the keyboard and gamepad focus.
  bool focused() const;
  /// Takes the keyboard and gamepad focus.
  void select();
  void setInteractable(bool on) { interactable = on; }
  /// The colour that multiplies its image; `groupsInteractable` is false under a locked canvas group.
  Color tint(bool groupsInteractable) const;

  /// Enter, Space or the gamepad's "a" while focused.
  virtual void submit() {}
  /// Left (-1) or right (+1) while focused; true when the control used it
  /// (a slider steps) rather than letting the focus move.
  virtual bool stepHorizontally(int direction) { return false; }

  void onDeactivate() override { hovered_ = pressed_ = false; }

 private:
  friend class UIPointerRouter;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace eng
