#pragma once
// A text that names controls and follows the input in use: it writes the
// text for keyboard and mouse, gamepad or touch (Input::lastUsed) into the
// UIText on its entity, switching the moment the player picks up another
// device. A kind without a text of its own shows the keyboard-and-mouse one.
#include <string>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class InputHint : public Component {
  GRUBBLES_COMPONENT_BODY(InputHint)
  std::string keyboardMouse;
  std::string gamepad;
  std::string touch;
  /// Seconds of real clock after the start before the hint hides itself; 0 keeps it.
  float hideAfter = 0;

  /// The text for a kind of input.
  const std::string& textFor(InputKind kind) const;
  void onStart() override;
  void onFrame() override;

 private:
  void show();
  double startedAt_ = 0;  ///< Real-clock seconds at the start.
};

}  // namespace eng
