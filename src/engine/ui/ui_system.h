#pragma once
// Runs the UI once a frame: routes the pointers (mouse and touches) and the
// keyboard / gamepad focus before the game ticks, and draws every canvas,
// then the frame's immediate labels, after the world.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_navigator.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_pointer_router.h"
#include "engine/ui/ui_tree.h"

namespace eng {

class Input;
class Renderer;
class UISelectable;
class World;

class UISystem {
 public:
  UISystem();
  ~UISystem();
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  /// The application's UI (null when none runs).
  static UISystem* current();

  /// Pointer events, hover and press from the mouse and every touch, then
  /// focus moves and presses from the keys and the gamepad. Returns true when
  /// a pointer is over a UI element that takes it (the game may ignore it).
  bool handlePointer(World& world, const Input& input);
  void draw(World& world, Renderer& renderer);

  /// Queues one line of text for this frame, drawn on top of every canvas:
  /// `topLeft` in window pixels (y down), `size` its height in pixels. For
  /// debug and developer read-outs from any component's frame hook.
  static void label(const std::string& text, Vec2 topLeft, float size, Color color = {1, 1, 1, 1});

  /// The pointer (kMousePointer or a touch id) is over a UI element that takes it.
  bool pointerOverUI(std::int64_t pointer = kMousePointer) const { return router_.overUI(pointer); }
  UISelectable* focus() const { return navigator_.focus(); }
  void setFocus(UISelectable* control) { navigator_.setFocus(control); }

 private:
  struct Label {
    std::string text;
    Vec2 topLeft;
    float size;
    Color color;
  };

  UIPointerRouter router_;
  UINavigator navigator_;
  /// The player steers the focus with keys or a gamepad: draw its frame.
  bool showFocus_ = false;
  std::vector<Label> labels_;
  // The frame's UI elements and canvases, kept so that collecting them allocates nothing.
  std::vector<UIElement> elements_;
  std::vector<Canvas*> canvases_;
};

}  // namespace eng
