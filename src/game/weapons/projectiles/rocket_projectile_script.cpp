/*
 * Flies a rocket from launch to impact or to the end of its range. Activation only marks a launch
 * as due; the first fixed step then reads facing, position and damage and takes a smoke trail from
 * the pool. After that each fixed step moves the body, until the range check or a contact calls
 * finish(), which lets the smoke go and retires the entity.
 */
#include "game/weapons/projectiles/rocket_projectile_script.h"

#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "game/common/damage_target.h"
#include "game/common/entity_pool.h"
#include "game/common/names.h"
#include "game/player/player_script.h"
#include "game/weapons/explosions/explosion_script.h"
#include "game/weapons/projectiles/rocket_smoke.h"

namespace game {

namespace {
/// World units a missing rocket flies before it is gone.
constexpr float kRange = 10;
}  // namespace

void RocketProjectileScript::describe(eng::ClassBuilder& c) {
  c.field("speed", &RocketProjectileScript::speed)
      .field("attackDamage", &RocketProjectileScript::attackDamage)
      .field("explosion", &RocketProjectileScript::explosion)
      .field("rocketTrail", &RocketProjectileScript::rocketTrail)
      .field("moveVelocity", &RocketProjectileScript::moveVelocity)
      .field("startPos", &RocketProjectileScript::startPos);
}
GRUBBLES_COMPONENT(RocketProjectileScript)

void RocketProjectileScript::onCreate() {
  rb_ = entity().get<eng::Rigidbody2D>();
  baseDamage_ = attackDamage;
}

// Clears what an earlier flight left behind, since a retired rocket can be switched on again.
void RocketProjectileScript::onActivate() {
  exploded_ = false;
  smoke_ = {};
  launchDue_ = true;
}

void RocketProjectileScript::launch() {
  launchDue_ = false;
  moveVelocity = entity().up() * speed;
  startPos = entity().position();
  const PlayerScript* player = PlayerScript::current();
  // Worked out from baseDamage_, not from the last attackDamage, so a reused rocket does not
  // double twice: 5 becomes 10 under double damage and is 5 again on the next plain launch.
  attackDamage = baseDamage_ * (player && player->isDoubleDamageActive() ? 2.0f : 1.0f);
  if (eng::Entity* trail = takeFromPool(rocketTrail, entity().position())) {
    // The smoke gets its rocket before it is switched on; with none to follow, its first late
    // frame would start shutting it down.
    if (auto* smoke = trail->get<RocketSmoke>()) smoke->setFollowObject(&entity());
    trail->setActive(true);
    smoke_ = eng::EntityRef(trail);
  }
}

void RocketProjectileScript::onFixedStep() {
  if (launchDue_) launch();
  if (rb_) rb_->movePosition(entity().position() + moveVelocity * eng::engine().time.fixedDeltaTime());
  if ((entity().position() - startPos).length() > kRange) finish();
}

void RocketProjectileScript::onContactBegin(const eng::Contact& contact) {
  // A rocket touching two things in one step explodes once.
  if (exploded_ || !contact.otherEntity) return;
  eng::Entity& other = *contact.otherEntity;
  if (other.compareTag(tags::kPlayer)) return;
  exploded_ = true;
  spawnExplosion(explosion, entity().position(), /*playerMade=*/true);
  if (other.compareTag(tags::kEnemy))
    if (auto* enemy = other.get<DamageTarget>(); enemy && enemy->isAlive())
      enemy->takeDamage(attackDamage, contact.points.empty() ? entity().position() : contact.points.front());
  finish();
}

// The trail is let go only while it still follows this rocket, as it may be serving another one by
// now.
void RocketProjectileScript::finish() {
  // The smoke lets its last puffs fade where they are.
  if (eng::Entity* trail = smoke_.get())
    if (auto* smoke = trail->get<RocketSmoke>(); smoke && smoke->followObject.get() == &entity())
      smoke->setFollowObject(nullptr);
  smoke_ = {};
  retire(entity());
}

}  // namespace game
