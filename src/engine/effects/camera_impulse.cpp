/*
 * Produces camera shake as a sum of fading sine waves. A source packs its settings and a random
 * phase into an impulse and hands a copy to the listeners in the world. Each listener ages its
 * copies in the late frame and rebuilds its offset from zero, so nothing accumulates between
 * frames.
 */
#include "engine/effects/camera_impulse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/components/camera.h"
#include "engine/core/random_service.h"
#include "engine/core/time_service.h"
#include "engine/scene/world_service.h"

namespace eng {

namespace {
/// The player's shake strength, the same in every scene.
float gShakeStrength = 1;
}  // namespace

void setShakeStrength(float strength) {
  // The finite test comes first because clamp would let a NaN through; infinity therefore also
  // reads as 1, while 3 gives 1 and -2 gives 0.
  gShakeStrength = std::isfinite(strength) ? std::clamp(strength, 0.0f, 1.0f) : 1.0f;
}

float shakeStrength() { return gShakeStrength; }

void CameraImpulseSource::describe(ClassBuilder& c) {
  c.field("amplitude", &CameraImpulseSource::amplitude)
      .field("duration", &CameraImpulseSource::duration)
      .field("frequency", &CameraImpulseSource::frequency)
      .operation("generateImpulse", static_cast<void (CameraImpulseSource::*)()>(&CameraImpulseSource::generateImpulse))
      .operation("generateImpulseWith",
                 static_cast<void (CameraImpulseSource::*)(float)>(&CameraImpulseSource::generateImpulse))
      .operation("setAmplitude", &CameraImpulseSource::setAmplitude);
}
GRUBBLES_COMPONENT(CameraImpulseSource)

void CameraImpulseSource::generateImpulse() { generateImpulse(amplitude); }

void CameraImpulseSource::generateImpulse(float strength) {
  // A negative strength is let through and mirrors the wobble.
  if (strength == 0 || duration <= 0) return;
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  Random& random = presentationRandom();
  CameraImpulseListener::Impulse impulse;
  impulse.amplitude = strength;
  impulse.duration = duration;
  impulse.frequency = frequency;
  // Drawn once per call, outside the loop, so all listeners shake alike.
  impulse.phase = {random.range(0.0f, kTurn), random.range(0.0f, kTurn)};
  for (CameraImpulseListener* listener : eng::world().each<CameraImpulseListener>()) listener->add(impulse);
}

void CameraImpulseListener::describe(ClassBuilder& c) { c.field("gain", &CameraImpulseListener::gain); }
GRUBBLES_COMPONENT(CameraImpulseListener)

Vec2 CameraImpulseListener::currentOffset() {
  Camera* cam = Camera::main();
  if (!cam) return {};
  // Only a listener on the main camera's own entity counts; others keep an offset that is not used
  // here.
  auto* listener = cam->entity().get<CameraImpulseListener>();
  return listener && listener->isActiveAndEnabled() ? listener->offset_ : Vec2{};
}

void CameraImpulseListener::onDeactivate() {
  impulses_.clear();
  offset_ = {};
}

void CameraImpulseListener::onLateFrame() {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  // Real time, like the camera's follow: a shake is not stretched by slow motion.
  float dt = time().unscaledDeltaTime();
  offset_ = {};
  // The test itself does the ageing, once per impulse and frame. Dropping those at their full
  // duration also keeps the division below away from a zero duration.
  std::erase_if(impulses_, [dt](Impulse& i) { return (i.age += dt) >= i.duration; });
  const float strength = shakeStrength();
  // Comes after the ageing, so shakes run out even while the strength is 0.
  if (strength <= 0) return;
  for (const Impulse& i : impulses_) {
    // Halfway through, left is 0.5 and the envelope 0.25.
    float left = 1 - i.age / i.duration;
    float envelope = left * left;  // strong at once, easing out to nothing
    float w = kTurn * i.frequency * i.age;
    // The y axis wobbles a little faster so the shake does not trace a line.
    offset_ +=
        Vec2{std::sin(w + i.phase.x), std::sin(w * 1.31f + i.phase.y)} * (i.amplitude * envelope * gain * strength);
  }
}

}  // namespace eng
