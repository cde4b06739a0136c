#pragma once
// Routes the mouse and every touch to the UI on its own: each pointer has its
// own hover and press, so a thumb can hold one on-screen button while another
// taps a second. The topmost element under a pointer takes it; the events go
// to the handlers on it or, for presses and clicks, its nearest parent with one.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/entity_ref.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_tree.h"

namespace eng {

class Input;
class World;

/// Whether a press at `p` would land on a control (an element with pointer
/// handlers, or inside one): such touches belong to the UI, not the sticks.
bool uiControlAt(World& world, Vec2 p);

class UIPointerRouter {
 public:
  /// Delivers this frame's pointer events and sets the controls' hover and press state.
  void update(World& world, const std::vector<UIElement>& elements, const Input& input);
  /// The pointer (kMousePointer or a touch id) is over an element that takes it.
  bool overUI(std::int64_t pointer) const;
  bool anyOverUI() const;
  /// Some pointer went down this frame (keyboard focus gives way to it).
  bool pressedThisFrame() const { return pressedThisFrame_; }

 private:
  struct Pointer {
    std::vector<EntityRef> hovered;  ///< The element under it and its parents, innermost first.
    EntityRef pressed;               ///< Took the down; hears the up.
    Vec2 position, pressPosition;
    bool down = false;
    bool overUI = false;
  };
  struct Sample {
    std::int64_t id;
    Vec2 position;
    bool down;      ///< Held at the end of the frame.
    bool pressed;   ///< Went down during the frame (it may be up again already).
    bool released;  ///< Went up during the frame (it may be down again already).
    bool lifted;    ///< A touch that ended this frame: it is gone after it.
  };

  void route(const std::vector<UIElement>& elements, const Sample& s);
  void press(Pointer& p, const PointerEvent& ev);
  void release(Pointer& p, const PointerEvent& ev);
  void leave(Pointer& p, std::int64_t id);

  std::map<std::int64_t, Pointer> pointers_;
  std::vector<Sample> samples_;  ///< This frame's pointers, kept so that a frame allocates none.
  bool pressedThisFrame_ = false;
};

}  // namespace eng
