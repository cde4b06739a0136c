#pragma once
// Screen shake from shots and explosions. A CameraImpulseSource (on a weapon,
// an explosion, a boss) sends an impulse to every listener when asked; the
// CameraImpulseListener on the main camera sums its live impulses into one
// offset every late frame. Each impulse wobbles at its frequency with a
// random phase from the presentation stream (eng::presentationRandom())
// and dies away to nothing over its
// duration. The offset is visual only: the camera entity does not move, the
// drawing adds currentOffset() to the camera position. The player's shake
// strength scales every offset (0 keeps the picture still).
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

/// The player's screen-shake strength, 0..1 (1 = full shake, 0 = none),
/// for every listener of every scene. A value that is no number reads as 1,
/// one outside 0..1 as the nearest end.
void setShakeStrength(float strength);
float shakeStrength();

class CameraImpulseSource : public Component {
  GRUBBLES_COMPONENT_BODY(CameraImpulseSource)
  /// Strength of the shake; the listener's gain turns it into world units.
  float amplitude = 1;
  /// Seconds until the shake has died away.
  float duration = 0.2f;
  /// Wobbles per second.
  float frequency = 15;

  /// Shakes every listening camera with this source's amplitude.
  void generateImpulse();
  void generateImpulse(float strength);
  void setAmplitude(float a) { amplitude = a; }
};

class CameraImpulseListener : public Component {
  GRUBBLES_COMPONENT_BODY(CameraImpulseListener)
  /// World units of offset per unit of impulse amplitude.
  float gain = 0.1f;

  struct Impulse {
    float amplitude = 0;
    float duration = 0;
    float frequency = 0;
    float age = 0;  ///< Seconds since it was generated.
    Vec2 phase;     ///< Radians, one per axis.
  };

  /// The shake offset of the main camera's listener this frame (none without one).
  static Vec2 currentOffset();
  /// This listener's offset, world units, with the shake strength applied.
  Vec2 offset() const { return offset_; }
  void add(Impulse impulse) { impulses_.push_back(impulse); }
  const std::vector<Impulse>& impulses() const { return impulses_; }
  void onDeactivate() override;
  void onLateFrame() override;

 private:
  std::vector<Impulse> impulses_;
  Vec2 offset_;
};

}  // namespace eng
