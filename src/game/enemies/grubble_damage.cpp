// A Grubble's damage contract: hits with the critical roll, death with its
// rewards, removal, burning, freezing and knock-back.
#include "engine/components/physics_body.h"
#include "engine/components/sprite_animator.h"
#include "engine/content/templates_service.h"
#include "engine/core/events_service.h"
#include "engine/core/random_service.h"
#include "engine/effects/particle_system.h"
#include "engine/navigation/path_follower.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/common/draws.h"
#include "game/common/game_events.h"
#include "game/enemies/grubble.h"
#include "game/player/player_script.h"

namespace game {

namespace {
constexpr float kHitVolume = 0.35f;
/// Scale of the ice effect when a freeze begins; it shrinks to 0 over the freeze.
constexpr float kIceStartScale = 0.8f;
/// Seconds the death puff stays before it is removed.
constexpr float kDeathParticlesLife = 2.0f;
}  // namespace

eng::Vec2 Grubble::damageNumberPoint() const {
  if (!box_) return entity().position();
  const eng::Rect b = box_->bounds();
  // Where the number shows changes nothing in play: the presentation stream.
  auto& r = eng::presentationRandom();
  return {r.range(b.x, b.x + b.w), r.range(b.y, b.y + b.h)};
}

void Grubble::takeDamage(float attackDamage, eng::Vec2 hitPoint) {
  PlayerScript* p = player();
  const int r = percentDraw();
  const bool critical = p && p->critChance >= static_cast<float>(r);
  if (critical) attackDamage *= 2;

  tookDamage(attackDamage);
  hp -= attackDamage;
  eng::events().publish(EnemyHit{&entity(), attackDamage, critical, hitWorth > 0 ? hitWorth : 0, damageNumberPoint()});
  if (eng::Entity* eyes = grubEyes.get())
    if (auto* e = eyes->get<Grub_Eyes>()) e->setTrigger("Hit");
  if (taggable) {
    tagged = true;
    tagTimer = playTimer();
  }
  setSpeedAndTex();
  if (eng::Entity* particles = hitParticles.get()) {
    // A point with a zero coordinate counts as no point.
    const bool noPoint = hitPoint.x == 0 || hitPoint.y == 0;
    particles->setPosition(noPoint ? entity().position() : hitPoint);
    if (auto* ps = particles->get<eng::ParticleSystem>()) ps->play();
  }
  playSoundHere(hitSound, kHitVolume);
  if (hp <= 0 && alive) die();
}

void Grubble::die() {
  if (!alive) return;
  alive = false;
  const eng::Vec2 at = entity().position();
  if (!deathParticles.empty()) {
    eng::SpawnOptions where;
    where.position = at;
    // The burst is over well within its life; the puff goes with it.
    world().destroy(eng::templates().spawn(world(), deathParticles, where), kDeathParticlesLife);
  }
  eng::events().publish(EnemyKilled{&entity(), at, deathWorth, xpWorth, round});
  registered_ = false;
  // The drop roll: luck adds half a percent a point.
  const int r = percentDraw();
  const PlayerScript* p = player();
  const float luck = p ? static_cast<float>(p->luckPoints) * 0.5f : 0;
  if (luck + static_cast<float>(powerUpChance) >= static_cast<float>(r)) eng::events().publish(PowerUpDropped{at});
  world().destroy(&entity());
}

void Grubble::dieForwarder() {
  playSoundHere(hitSound, kHitVolume);
  die();
}

void Grubble::Remove() {
  if (registered_) eng::events().publish(EnemyRemoved{&entity()});
  registered_ = false;
  // Out of play at once: later hits this frame find nothing alive.
  alive = false;
  world().destroy(&entity());
}

void Grubble::oldPush(eng::Vec2 hitPoint, float force) {
  if (!pushable || !rb_) return;
  rb_->addForce((entity().position() - hitPoint).normalized() * force);
}

void Grubble::push(eng::Vec2 dir, bool oppositeDir, float force, float timeLength) {
  if (pushing || !pushable) return;
  pushing = true;
  pushingTimer = playTimer();
  pushDir = dir.normalized() * (oppositeDir ? -1.0f : 1.0f);
  pushForce = force;
  pushTimeLength = timeLength;
  if (rb_) rb_->addForce(pushDir * force);
  if (pathfinder_) pathfinder_->setEnabled(false);
}

void Grubble::pushTick() {
  if (playTimer() - pushingTimer <= pushTimeLength) return;
  if (rb_) rb_->setVelocity({0, 0});
  pushing = false;
  if (pathfinder_) pathfinder_->setEnabled(true);
}

void Grubble::onFixedStep() {
  if (pushing && pushable) pushTick();
  if (onFire) onFireTick();
  if (iced) iceTick();
}

void Grubble::setOnFire(bool on, float damage) {
  if (!burnable) return;
  if (on) {
    if (!attachedOnFireParticles && !onFireParticles.empty()) {
      eng::SpawnOptions at;
      at.position = entity().position();
      at.parent = &entity();
      attachedOnFireParticles = eng::EntityRef(eng::templates().spawn(world(), onFireParticles, at));
    }
    onFireDamageCount = 0;
    onFireTimer = playTimer();
  } else if (eng::Entity* fire = attachedOnFireParticles.get()) {
    // The flames die out: the emitter stops and the effect goes once its particles have.
    if (auto* ps = fire->get<eng::ParticleSystem>()) ps->stop();
    world().destroy(fire, 1.0f);
    attachedOnFireParticles.reset();
  }
  onFireDamage = damage;
  onFire = on;
  setIced(false);
}

void Grubble::onFireTick() {
  if (playTimer() - onFireTimer < onFireTakeDamageTime) return;
  takeDamage(onFireDamage, {0, 0});
  onFireTimer = playTimer();
  onFireDamageCount += 1;
  if (onFireDamageCount >= onFireDamageCountMax) setOnFire(false, 0);
}

void Grubble::setIced(bool input) {
  if (!iceable) return;
  if (input) {
    if (!onFire) {
      if (!iced)
        if (eng::Entity* ice = iceEffect.get()) {
          ice->setActive(true);
          if (auto* anim = ice->get<eng::SpriteAnimator>()) anim->setTrigger("Pop");
        }
      iced = true;
      iceTimer = playTimer();
    }
  } else {
    iced = false;
    if (eng::Entity* ice = iceEffect.get()) ice->setActive(false);
  }
  setSpeedAndTex();
}

void Grubble::iceTick() {
  const float elapsed = playTimer() - iceTimer;
  if (elapsed >= iceLength) {
    setIced(false);
    return;
  }
  if (eng::Entity* ice = iceEffect.get()) {
    const float s = kIceStartScale - (iceLength > 0 ? elapsed / iceLength : 1) * kIceStartScale;
    ice->setLocalScale({s, s});
  }
}

}  // namespace game
