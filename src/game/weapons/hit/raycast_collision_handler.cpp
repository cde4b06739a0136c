/*
 * Looks up the entity behind a ray hit and hands the damage to the first kind of target found on
 * it. The component method only forwards to the free function dispatchHit, so both entries follow
 * the same order of checks.
 */
#include "game/weapons/hit/raycast_collision_handler.h"

#include "engine/components/physics_body.h"
#include "engine/scene/entity.h"
#include "game/common/damage_target.h"
#include "game/common/names.h"
#include "game/weapons/explosions/destructable_prop_script.h"
#include "game/weapons/explosions/explosive_barrel_script.h"

namespace game {

void RaycastCollisionHandler::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(RaycastCollisionHandler)

void RaycastCollisionHandler::handleCollision(const eng::RayHit& hit, float attackDamage) {
  dispatchHit(hit, attackDamage);
}

void dispatchHit(const eng::RayHit& hit, float attackDamage) {
  eng::Collider* collider = hit.collider.isNull() ? nullptr : eng::Collider::fromId(hit.collider);
  if (!collider) return;
  eng::Entity& e = collider->entity();
  if (e.compareTag(tags::kEnemy)) {
    if (auto* enemy = e.get<DamageTarget>(); enemy && enemy->isAlive() && enemy->isInit()) {
      enemy->takeDamage(attackDamage, hit.point);
      return;
    }
  }
  // An enemy-tagged entity that is dead, not started or without a DamageTarget is not finished
  // with above: it falls through to this chain.
  if (auto* prop = e.get<DestructablePropScript>()) {
    prop->destroy();
  } else if (auto* barrel = e.get<ExplosiveBarrelScript>()) {
    barrel->explode();
  } else if (auto* sleeper = e.get<WakesWhenShot>()) {
    sleeper->wakeUp();
  } else if (auto* boss = e.get<PlainDamageTarget>()) {
    boss->takeDamage(attackDamage);
  }
}

}  // namespace game
