#pragma once
// Runs the UI once a frame: routes the pointer (mouse or touches) to buttons
// before the game ticks, and draws every canvas after the world.
namespace eng {

class Input;
class Renderer;
class World;

class UISystem {
 public:
  /// Hover, press and click from the mouse or the first touch. Returns true
  /// when the pointer is over an interactable button (the game may ignore it).
  bool handlePointer(World& world, const Input& input);
  void draw(World& world, Renderer& renderer);

 private:
  bool pointerWasDown_ = false;
};

}  // namespace eng
