#pragma once
// The camera's picture while the hourglass runs: the colours drain with the
// pace of time, from a quarter of their saturation standing still to three
// quarters at full walking speed. It drives the saturation of the
// PostProcessVolume on its own entity and gives it back as drawn at the end;
// the volume itself stays on, since bloom and brightness live in it too.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace game {

class HourglassScreenEffect : public eng::Component {
  GRUBBLES_COMPONENT_BODY(HourglassScreenEffect)
  /// The effect shows.
  bool on = false;

  /// Starts draining the colours (the hourglass starts) or gives them back (it ends).
  void setHourglassEffect(bool enable);
  /// Saturation for a time scale of `hourglassSpeed`: -100 (grey) at 0.25, -25 at 1.
  static float saturationFor(float hourglassSpeed);

  void onFrame() override;
};

}  // namespace game
