#pragma once
// A screen for the tests: wants `scale` (none when negative) and, when
// `closeOnPause`, closes itself on a "Pause" press it takes.
#include <optional>

#include "engine/scene/component_class.h"
#include "game/frontend/overlays/overlay.h"
#include "game/frontend/overlays/overlay_stack.h"

namespace game::testing {

class TestOverlay : public Overlay {
  GRUBBLES_COMPONENT_BODY(TestOverlay)
  float scale = 0;
  bool closeOnPause = false;
  int entered = 0;
  int exited = 0;

  std::optional<float> wantedTimeScale() const override {
    return scale < 0 ? std::nullopt : std::optional<float>(scale);
  }
  void onFrame() override {
    if (closeOnPause && overlays().takePress("Pause", *this)) overlays().close(*this);
  }

 protected:
  void overlayEntered() override { ++entered; }
  void overlayExited() override { ++exited; }
};

/// Switches a new entity with a TestOverlay on: the screen opens at once.
TestOverlay* openTestOverlay(const char* name, float scale, bool closeOnPause = false);

}  // namespace game::testing
