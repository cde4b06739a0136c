/*
 * Copies the rocket's position each late frame and, once the rocket is missing or inactive, winds
 * down: stop emitting, wait for zero particles, retire.
 */
#include "game/weapons/projectiles/rocket_smoke.h"

#include "engine/effects/particle_system.h"
#include "engine/scene/entity.h"
#include "game/common/entity_pool.h"

namespace game {

void RocketSmoke::describe(eng::ClassBuilder& c) { c.field("followObject", &RocketSmoke::followObject); }
GRUBBLES_COMPONENT(RocketSmoke)

void RocketSmoke::onCreate() { particles_ = entity().get<eng::ParticleSystem>(); }

void RocketSmoke::onLateFrame() {
  eng::Entity* rocket = followObject.get();
  if (rocket && rocket->activeInHierarchy()) {
    entity().setPosition(rocket->position());
    return;
  }
  // Forgotten for good, so the smoke does not jump to the same rocket when that is switched on
  // again.
  followObject = {};
  if (!particles_) {
    retire(entity());
    return;
  }
  if (particles_->isEmitting()) particles_->stop();
  if (particles_->particleCount() == 0) retire(entity());
}

}  // namespace game
