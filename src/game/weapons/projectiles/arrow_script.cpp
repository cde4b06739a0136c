#include "game/weapons/projectiles/arrow_script.h"

#include <algorithm>
#include <cmath>

#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/components/sprite_renderer.h"
#include "engine/effects/trail_renderer.h"
#include "game/common/damage_target.h"
#include "game/common/entity_pool.h"
#include "game/common/names.h"
#include "game/presentation/sound_manager.h"

namespace game {

namespace {
/// World units a missing arrow flies before it is gone.
constexpr float kRange = 10;
/// Seconds of game clock a stuck arrow stays.
constexpr double kStuckLifetime = 30;
/// Below this angle (degrees) from world up, an arrow in a wall sinks in further...
constexpr float kSinkAngle = 45;
/// ...by this many world units.
constexpr float kSinkDepth = 0.12f;
constexpr float kHitVolume = 0.5f;
}  // namespace

void ArrowScript::describe(eng::ClassBuilder& c) {
  c.field("speed", &ArrowScript::speed)
      .field("attackDamage", &ArrowScript::attackDamage)
      .field("arrow_half", &ArrowScript::arrow_half)
      .field("moveVelocity", &ArrowScript::moveVelocity)
      .field("startPos", &ArrowScript::startPos)
      .field("collided", &ArrowScript::collided)
      .field("lookDir", &ArrowScript::lookDir)
      .field("hitSound", &ArrowScript::hitSound);
}
GRUBBLES_COMPONENT(ArrowScript)

void ArrowScript::onCreate() {
  SoundManager::checkClip(hitSound, entity().name());
  rb_ = entity().get<eng::Rigidbody2D>();
  collider_ = entity().get<eng::Collider>();
  sprite_ = entity().getInChildren<eng::SpriteRenderer>();
  trail_ = entity().getInChildren<eng::TrailRenderer>(true);
  if (sprite_) flyingSprite_ = sprite_->sprite;
}

void ArrowScript::setFlying(bool on) {
  // A stuck arrow has no physics of its own: it only rides on what it hit.
  if (collider_) collider_->setEnabled(on);
  if (rb_) rb_->setEnabled(on);
  if (trail_) trail_->setEmitting(on);
}

void ArrowScript::onActivate() {
  collided = false;
  lookDir = {};
  if (sprite_) sprite_->setSprite(flyingSprite_);
  setFlying(true);
  launchDue_ = true;
}

void ArrowScript::launch() {
  launchDue_ = false;
  moveVelocity = entity().up().normalized() * speed;
  startPos = entity().position();
}

void ArrowScript::onFixedStep() {
  if (launchDue_) launch();
  if (collided) return;
  if (rb_) rb_->movePosition(entity().position() + moveVelocity * eng::engine().time.fixedDeltaTime());
  if ((entity().position() - startPos).length() > kRange) retire(entity());
}

void ArrowScript::onFrame() {
  if (collided && eng::engine().time.gameClock() - stuckAt_ >= kStuckLifetime) retire(entity());
}

void ArrowScript::onContactBegin(const eng::Contact& contact) {
  if (collided || !contact.otherEntity) return;  // it hits at most once
  stick(*contact.otherEntity, contact.points.empty() ? entity().position() : contact.points.front());
}

void ArrowScript::stick(eng::Entity& target, eng::Vec2 contactPoint) {
  collided = true;
  moveVelocity = {};
  if (rb_) rb_->setVelocity({0, 0});
  setFlying(false);
  if (sprite_) sprite_->setSprite(arrow_half);
  entity().setParent(&target);
  if (target.compareTag(tags::kEnemy)) {
    if (auto* enemy = target.get<DamageTarget>(); enemy && enemy->isAlive())
      enemy->takeDamage(attackDamage, contactPoint);
    lookDir = target.position() - entity().position();
    entity().setRotation(std::nearbyint(eng::facingAngle(lookDir)));
  } else {
    const eng::Vec2 toPoint = contactPoint - entity().position();
    const float len = toPoint.length();
    // Seen from below, a wall takes the arrow in deeper.
    if (len > 0 && std::acos(std::clamp(toPoint.y / len, -1.0f, 1.0f)) * eng::kRadToDeg < kSinkAngle)
      entity().setPosition(entity().position() + toPoint / len * kSinkDepth);
  }
  if (SoundManager* sounds = SoundManager::Instance()) sounds->playSound(hitSound, kHitVolume, entity().position());
  stuckAt_ = eng::engine().time.gameClock();
}

}  // namespace game
