#include "engine/lighting/lighting_system.h"

#include "engine/core/time_service.h"
#include "engine/lighting/fog_2d.h"
#include "engine/lighting/global_light_2d.h"
#include "engine/lighting/light_2d.h"
#include "engine/lighting/post_process_volume.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

LightingState lightingOf(World& world) {
  LightingState state;
  GlobalLight2D* global = world.findComponent<GlobalLight2D>();
  if (!global) return state;
  state.enabled = true;
  state.ambientColor = global->color;
  state.ambientIntensity = global->intensity;
  state.unlitFromLayer = global->unlitLayerIndex();
  for (Light2D* l : world.findComponents<Light2D>()) {
    if (l->intensity <= 0 || l->radius <= 0) continue;
    Light2DDraw d;
    d.position = l->entity().position();
    d.radius = l->radius;
    d.color = l->color;
    d.intensity = l->intensity;
    d.innerAngle = l->innerAngle;
    d.outerAngle = l->outerAngle;
    d.direction = l->entity().rotation();
    d.falloff = l->falloff;
    state.lights.push_back(d);
  }
  return state;
}

PostEffects effectsOf(World& world) {
  PostEffects effects;
  if (PostProcessVolume* v = world.findComponent<PostProcessVolume>()) {
    effects.bloom = v->bloom;
    effects.bloomThreshold = v->bloomThreshold;
    effects.bloomIntensity = v->bloomIntensity;
    effects.saturation = v->saturation;
    effects.brightness = v->brightness;
    effects.contrast = v->contrast;
    effects.chromaticAberration = v->chromaticAberration;
  }
  if (Fog2D* f = world.findComponent<Fog2D>()) {
    FogSettings& fog = effects.fog;
    fog.enabled = true;
    fog.color = f->color;
    fog.size = f->size;
    fog.speedX = f->speedX;
    fog.speedY = f->speedY;
    fog.density = f->density;
    fog.time = static_cast<float>(time().gameClock());
  }
  return effects;
}

}  // namespace

void LightingSystem::collect(World& world, Renderer& renderer) {
  renderer.setLighting(lightingOf(world));
  renderer.setPostEffects(effectsOf(world));
}

}  // namespace eng
