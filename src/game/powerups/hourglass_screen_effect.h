#pragma once
// The camera's picture while the hourglass runs: the colours drain with the
// pace of time, from a quarter of their saturation standing still to three
// quarters at full walking speed. It drives the PostProcessVolume on its own
// entity, which it switches on at the hourglass's start and off at its end.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace game {

class HourglassScreenEffect : public eng::Component {
  GRUBBLES_COMPONENT_BODY(HourglassScreenEffect)
  /// The effect shows.
  bool on = false;

  /// Switches the colour grading on (the hourglass starts) or off (it ends).
  void setHourglassEffect(bool enable);
  /// Saturation for a time scale of `hourglassSpeed`: -100 (grey) at 0.25, -25 at 1.
  static float saturationFor(float hourglassSpeed);

  void onFrame() override;
};

}  // namespace game
