/*
 * Redraws the intensity of the Light2D on its own entity every frame, reading the range fields
 * afresh each time, so other components can alter a running flicker.
 */
#include "game/traps/flicker_light.h"

#include "engine/core/random_service.h"
#include "engine/lighting/light_2d.h"
#include "engine/scene/entity.h"

namespace game {

void FlickerLight::describe(eng::ClassBuilder& c) {
  c.field("minIntensity", &FlickerLight::minIntensity).field("maxIntensity", &FlickerLight::maxIntensity);
}
GRUBBLES_COMPONENT(FlickerLight)

void FlickerLight::onFrame() {
  if (auto* light = entity().get<eng::Light2D>())
    light->intensity = eng::presentationRandom().range(minIntensity, maxIntensity);
}

}  // namespace game
