#pragma once
// Keeps the on-screen Use and Craft buttons beside the aiming stick wherever
// the player put it and however big it is (the "TouchSticks" preference, the
// left-handed swap, the UI scale), so a thumb on the stick never lands on a
// button. The buttons go over the stick when there is room, else beside it
// towards the screen's edge, else beside it towards the middle, stacked or,
// failing that, side by side; they shrink only when no such place is free of
// both sticks.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace eng {
class VirtualJoystick;
}

namespace game {

/// Where the two buttons go, window pixels (y down).
struct TouchButtonRects {
  eng::Rect use;
  eng::Rect craft;
};

/// The area a stick covers, window pixels (y down): its base and the knob at
/// its furthest push.
eng::Rect stickFootprint(const eng::VirtualJoystick& stick);

/// Places buttons of `useSize` and `craftSize` (window pixels) on a `screen`
/// of that many pixels, clear of the `aim` stick's footprint and, where it
/// can, of the `other` one's, `gap` pixels from them, from each other and
/// from the screen's edges.
TouchButtonRects placeTouchButtons(eng::Vec2 screen, eng::Rect aim, eng::Rect other, eng::Vec2 useSize,
                                   eng::Vec2 craftSize, float gap);

/// On the touch buttons' canvas: moves its `use` and `craft` buttons next to the aiming stick every frame.
class TouchButtonsLayout : public eng::Component {
  GRUBBLES_COMPONENT_BODY(TouchButtonsLayout)
  eng::EntityRef use;
  eng::EntityRef craft;
  /// Space kept between the buttons, the sticks and the screen's edges, reference pixels.
  float gap = 24;

  void onStart() override;
  void onFrame() override;

 private:
  eng::Vec2 useSize_;  ///< The buttons' sizes as laid out, reference pixels.
  eng::Vec2 craftSize_;
};

}  // namespace game
