/*
 * Switches the flame on and off and burns what stands in it. Flamethrower keeps particles, light,
 * sound and the damage area in step, and hands its damage to the area. The area's trigger box
 * handles each collider inside it, but a ray from the nozzle must also meet an enemy first.
 * Burning is renewed on each such event, while direct hits wait for a timer.
 */
#include "game/weapons/flamethrower.h"

#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/effects/particle_system.h"
#include "engine/sound/audio_source.h"
#include "game/common/damage_target.h"
#include "game/common/names.h"
#include "game/weapons/weapon_controller.h"

namespace game {

using eng::engine;

namespace {
/// Reach of the nozzle's line of sight, world units.
constexpr float kFlameSight = 5;
/// Game-clock seconds between direct hits of the flame (one timer for all enemies).
constexpr float kDirectHitGap = 0.65f;
constexpr float kDirectHitFactor = 1.5f;
}  // namespace

void Flamethrower::describe(eng::ClassBuilder& c) {
  c.field("attackDamage", &Flamethrower::attackDamage)
      .field("fireParticles", &Flamethrower::fireParticles)
      .field("fireLight", &Flamethrower::fireLight)
      .field("triggerBoxObject", &Flamethrower::triggerBoxObject)
      .operation("setAttackDamage", &Flamethrower::setAttackDamage)
      .operation("setFiring", &Flamethrower::setFiring)
      .operation("isFiring", &Flamethrower::isFiring);
}
GRUBBLES_COMPONENT(Flamethrower)

void Flamethrower::onStart() { setAttackDamage(attackDamage); }

void Flamethrower::setAttackDamage(float damage) {
  attackDamage = damage;
  // The area keeps its own copy of the damage, so changes have to go through this method to reach
  // it; onStart calls it to pass on the initial value.
  if (eng::Entity* box = triggerBoxObject.get())
    if (auto* area = box->get<Flamethrower_TriggerBox>()) area->attackDamage = damage;
}

void Flamethrower::setFiring(bool on) {
  eng::Entity* particlesEntity = fireParticles.get();
  auto* particles = particlesEntity ? particlesEntity->get<eng::ParticleSystem>() : nullptr;
  // Without a particle system nothing is switched, and firing_ keeps its old value.
  if (!particles) return;
  firing_ = on;
  if (on) particles->play();
  else particles->stop();
  for (const eng::EntityRef* part : {&triggerBoxObject, &fireLight})
    if (eng::Entity* e = part->get()) e->setActive(on);
  if (auto* loop = entity().get<eng::AudioSource>()) {
    if (on) loop->play();
    else loop->stop();
  }
}

void Flamethrower_TriggerBox::describe(eng::ClassBuilder& c) {
  c.field("attackDamage", &Flamethrower_TriggerBox::attackDamage)
      .field("hitTimer", &Flamethrower_TriggerBox::hitTimer)
      .field("lastRayHit", &Flamethrower_TriggerBox::lastRayHit)
      .field("lastHitPoint", &Flamethrower_TriggerBox::lastHitPoint);
}
GRUBBLES_COMPONENT(Flamethrower_TriggerBox)

void Flamethrower_TriggerBox::onStart() {
  if (eng::Entity* w = world().findWithTag("WeaponController"))
    if (auto* weapons = w->get<WeaponController>()) {
      firePoint_ = weapons->bigGunFirePoint;
      // The mask is inverted: the ray meets every layer except those listed in notToHit.
      hitMask_ = ~engine().physics.layerMask(weapons->notToHit);
    }
}

void Flamethrower_TriggerBox::onTriggerStay(eng::Collider& other) {
  eng::Entity* nozzle = firePoint_.get();
  if (!nozzle) return;
  // The flame reaches an enemy only when the nozzle's straight line meets an
  // enemy before a wall.
  std::optional<eng::RayHit> hit =
      engine().physics.raycast(nozzle->position(), nozzle->up(), kFlameSight, hitMask_, /*hitTriggers=*/false);
  lastRayHit = hit.has_value();
  if (hit) lastHitPoint = hit->point;
  eng::Collider* seen = hit ? eng::Collider::fromId(hit->collider) : nullptr;
  // The enemy seen by the ray need not be this one: any enemy first in line lets the flame reach
  // the others inside the area too.
  if (!other.entity().compareTag(tags::kEnemy) || !seen || !seen->entity().compareTag(tags::kEnemy)) return;
  auto* enemy = other.entity().get<DamageTarget>();
  if (enemy) enemy->setOnFire(true, attackDamage);
  const float now = static_cast<float>(engine().time.gameClock());
  // The timer is shared, so of several enemies in the flame the first one handled after the gap
  // takes the direct hit, and the rest only burn. With attackDamage 10 that hit is 15.
  if (now - hitTimer > kDirectHitGap) {
    if (enemy) enemy->takeDamage(kDirectHitFactor * attackDamage, {0, 0});
    else if (auto* boss = other.entity().get<PlainDamageTarget>()) boss->takeDamage(kDirectHitFactor * attackDamage);
    hitTimer = now;
  }
}

}  // namespace game
