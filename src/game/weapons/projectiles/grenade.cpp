#include "game/weapons/projectiles/grenade.h"

#include <cmath>

#include "engine/components/physics_body.h"
#include "engine/scene/entity.h"
#include "game/common/entity_pool.h"
#include "game/common/names.h"
#include "game/player/player_script.h"
#include "game/weapons/explosions/explosion_script.h"

namespace game {

namespace {
/// Force of the launch push.
constexpr float kLaunchForce = 200;
/// Seconds of play timer a push lasts.
constexpr float kPushLength = 0.1f;
/// Seconds of play timer from launch to the blast.
constexpr float kFuse = 2;
}  // namespace

void Grenade::describe(eng::ClassBuilder& c) {
  c.field("shot", &Grenade::shot)
      .field("explosion", &Grenade::explosion)
      .field("explodeTimer", &Grenade::explodeTimer)
      .field("pushing", &Grenade::pushing)
      .field("pushingTimer", &Grenade::pushingTimer)
      .field("pushForce", &Grenade::pushForce)
      .field("pushDir", &Grenade::pushDir)
      .saved({"explodeTimer"})
      .operation("extendedPush", &Grenade::extendedPush)
      .operation("explode", &Grenade::explode);
}
GRUBBLES_COMPONENT(Grenade)

void Grenade::onCreate() { rb_ = entity().get<eng::Rigidbody2D>(); }

void Grenade::onActivate() {
  exploded_ = false;
  startDue_ = true;
}

void Grenade::onDeactivate() {
  // Back in its pool: the next launch starts a fresh fuse.
  explodeTimer = 0;
  pushing = false;
}

void Grenade::startIfDue() {
  if (!startDue_) return;
  startDue_ = false;
  // A grenade restored from a save keeps its fuse and is not launched again;
  // a saved fuse that is not a moment of this run's past (not finite, or
  // later than now) starts afresh instead of never going off.
  if (explodeTimer != 0) {
    if (!std::isfinite(explodeTimer) || explodeTimer > playTimer()) explodeTimer = playTimer();
    return;
  }
  explodeTimer = playTimer();
  if (shot) extendedPush(entity().up(), kLaunchForce);
}

void Grenade::extendedPush(eng::Vec2 dir, float force) {
  if (pushing) return;
  pushing = true;
  pushDir = dir.normalized();
  pushForce = force;
  pushingTimer = playTimer();
}

void Grenade::onFixedStep() {
  startIfDue();
  if (!pushing) return;
  if (playTimer() - pushingTimer < kPushLength) {
    if (rb_) rb_->addForce(pushDir * pushForce);
  } else {
    pushing = false;
  }
}

void Grenade::onFrame() {
  startIfDue();
  if (playTimer() - explodeTimer >= kFuse) explode();
}

void Grenade::onContactBegin(const eng::Contact& contact) {
  if (contact.otherEntity && contact.otherEntity->compareTag(tags::kEnemy)) explode();
}

void Grenade::explode() {
  // The fuse and an enemy's touch can both come in one frame: one blast.
  if (exploded_) return;
  exploded_ = true;
  spawnExplosion(explosion, entity().position(), /*playerMade=*/true);
  retire(entity());
}

}  // namespace game
