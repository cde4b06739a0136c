#pragma once
// The menu's fades, on real time: when the menu starts, its animator's
// "Boot_Fade" trigger fades a black cover out; leaving the menu for a map,
// "Fade_Out" brings the cover back, and once the screen is black (the
// animation calls fadedOut) the map loads. While it fades out the cover takes
// every pointer, and a second request is ignored, so a double press starts
// one map.
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace game {

class MainMenuFAde : public eng::Component {
  GRUBBLES_COMPONENT_BODY(MainMenuFAde)
  /// Fades to black, then calls `then` (once). Ignored while a fade-out runs.
  void fadeOutThen(std::function<void()> then);
  /// The cover is black: the waiting call runs.
  void fadedOut();
  bool fadingOut() const { return static_cast<bool>(then_); }

  void onStart() override;

 private:
  std::function<void()> then_;
};

}  // namespace game
