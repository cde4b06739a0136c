/*
 * Collects the lights, fog and picture effects of a world and hands them to the renderer. Lights
 * outside the camera's view are left out, and those that cast shadows get an outline of what the
 * walls let them reach. The lighting state, collider list, wall boxes and ray buffers are members,
 * reused from one call to the next to save allocations.
 */
#include "engine/lighting/lighting_system.h"

#include <cmath>

#include "engine/core/time_service.h"
#include "engine/lighting/fog_2d.h"
#include "engine/lighting/global_light_2d.h"
#include "engine/lighting/light_2d.h"
#include "engine/lighting/light_reach.h"
#include "engine/lighting/post_process_volume.h"
#include "engine/physics/physics_service.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// Only the first volume and the first fog found count; without them the defaults of PostEffects
// stand.
PostEffects effectsOf(World& world) {
  PostEffects effects;
  if (PostProcessVolume* v = world.first<PostProcessVolume>()) {
    effects.bloom = v->bloom;
    effects.bloomThreshold = v->bloomThreshold;
    effects.bloomIntensity = v->bloomIntensity;
    effects.saturation = v->saturation;
    effects.brightness = v->brightness;
    effects.contrast = v->contrast;
    effects.chromaticAberration = v->chromaticAberration;
  }
  if (Fog2D* f = world.first<Fog2D>()) {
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

// Refills state_ in place; `shown` counts the entries used so far in this pass.
void LightingSystem::gather(World& world, Rect view) {
  LightingState& state = state_;
  std::size_t shown = 0;
  GlobalLight2D* global = world.first<GlobalLight2D>();
  if (!global) {
    // Without a global light the whole state goes back to its defaults, the kept light entries
    // included.
    state = LightingState{};
    return;
  }
  state.enabled = true;
  state.ambientColor = global->color;
  state.ambientIntensity = global->intensity;
  state.unlitFromLayer = global->unlitLayerIndex();
  const std::uint32_t shadowMask = global->shadowLayerMask();
  LightReachSettings reach;
  // A negative, infinite or NaN depth becomes 0, so light stops at the wall's face.
  reach.wallDepth = std::isfinite(global->wallLightDepth) ? std::max(global->wallLightDepth, 0.0f) : 0.0f;
  PhysicsWorld& physics = eng::physics();
  for (Light2D* l : world.each<Light2D>()) {
    if (l->intensity <= 0 || l->radius <= 0) continue;
    const Vec2 at = l->entity().position();
    // A light whose square misses the view lights nothing that shows.
    if (boxOutside(at, at, l->radius, view)) continue;
    // Last frame's entries are filled again, outline buffers and all.
    if (shown == state.lights.size()) state.lights.emplace_back();
    // Taken after emplace_back, which may move the entries and would leave an earlier reference
    // dangling.
    Light2DDraw& d = state.lights[shown++];
    d.position = at;
    d.radius = l->radius;
    d.color = l->color;
    d.intensity = l->intensity;
    d.innerAngle = l->innerAngle;
    d.outerAngle = l->outerAngle;
    d.direction = l->entity().rotation();
    d.falloff = l->falloff;
    // The entry may hold another light's outline from the last pass. It stays empty if this light
    // casts no shadows, the mask is 0 or no wall is near.
    d.reach.clear();
    if (l->castsShadows && shadowMask != 0) {
      // The boxes of the solid colliders on the shadow layers within the light's square.
      physics.overlapBox(at, {2 * l->radius, 2 * l->radius}, 0, colliders_, shadowMask, false);
      // A radius of 3 queries a 6 by 6 box, the same square that computeLightReach clips its faces
      // to.
      walls_.clear();
      for (ColliderId id : colliders_) walls_.push_back(physics.bounds(id));
      if (!walls_.empty()) computeLightReach(at, l->radius, walls_, reach, d.reach, reach_);
    }
  }
  // Drops leftovers: with five entries from the last pass and three lights now, the last two go.
  state.lights.resize(shown);
}

void LightingSystem::collect(World& world, Renderer& renderer) {
  // Gathering comes first because setLighting is given the state it fills.
  gather(world, visibleWorldRect(renderer.camera(), renderer.screenSize()));
  renderer.setLighting(state_);
  renderer.setPostEffects(effectsOf(world));
}

}  // namespace eng
