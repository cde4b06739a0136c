#pragma once
// A second placement for an element while the window stands upright (a phone
// held tall): its UIRect takes these anchor, pivot, position and size, and
// gets its own back when the window is wider than tall again. A screen laid
// out side by side can so stack its parts on a tall window instead of
// shrinking them to fit its width.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class UIUprightRect : public Component {
  GRUBBLES_COMPONENT_BODY(UIUprightRect)
  /// The UIRect's values on an upright window (reference pixels, as UIRect's).
  Vec2 anchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;
  Vec2 size{100, 100};

  void onStart() override;
  void onFrame() override { apply(); }

 private:
  void apply();
  bool upright_ = false;
  /// The UIRect's own values, put back on a wide window.
  Vec2 wideAnchor_, widePivot_, widePosition_, wideSize_;
};

}  // namespace eng
