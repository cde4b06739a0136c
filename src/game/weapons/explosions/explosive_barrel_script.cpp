#include "game/weapons/explosions/explosive_barrel_script.h"

#include "engine/app/engine.h"
#include "game/common/entity_pool.h"
#include "game/common/game_events.h"
#include "game/common/names.h"
#include "game/weapons/explosions/explosion_script.h"

namespace game {

void ExplosiveBarrelScript::describe(eng::ClassBuilder& c) {
  c.field("explosion", &ExplosiveBarrelScript::explosion)
      .saved({})
      .operation("explode", &ExplosiveBarrelScript::explode)
      .operation("hasExploded", &ExplosiveBarrelScript::hasExploded);
}
GRUBBLES_COMPONENT(ExplosiveBarrelScript)

void ExplosiveBarrelScript::explode() {
  // Two blasts in one frame, or a blast and a shot, reach a barrel whose
  // removal waits for the end of the frame: it still goes off only once.
  if (exploded_) return;
  exploded_ = true;
  spawnExplosion(explosion, entity().position(), /*playerMade=*/true);
  eng::engine().events.publish(TrapRemoved{&entity()});
  retire(entity());
}

void ExplosiveBarrelScript::onContactBegin(const eng::Contact&) {
  // The contact test looks at the barrel's own collider, as the game always
  // has: a barrel explodes on contact only if it is tagged "Enemy" itself.
  // Shots, blasts, melee and the big boss set barrels off reliably.
  if (entity().compareTag(tags::kEnemy)) explode();
}

}  // namespace game
