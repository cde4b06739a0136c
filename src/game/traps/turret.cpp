/*
 * Aims and fires the turret, and holds the two helper components that sit on its child parts.
 * Turret_RangeBox offers enemies to setEnemyTarget, which accepts one only if the muzzle's ray
 * reaches an enemy first. Each fixed step then drops a dead target or turns the head to a live one
 * and, once nextFire has passed, calls shoot. A shot plays its effects, deals the hit and wears
 * the turret. Targeting and shooting share one reach and one layer mask, so what blocks sight also
 * blocks shots.
 */
#include "game/traps/turret.h"

#include <cmath>

#include "engine/components/physics_body.h"
#include "engine/components/sprite_animator.h"
#include "engine/core/time_service.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/physics_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/common/component_of.h"
#include "game/common/damage_target.h"
#include "game/common/names.h"
#include "game/presentation/sound_manager.h"
#include "game/weapons/hit/raycast_collision_handler.h"
#include "game/weapons/shot_effects.h"
#include "game/weapons/weapon_controller.h"

namespace game {

namespace {
/// Reach of the line-of-sight test and of a shot, world units.
constexpr float kRange = 5;
/// Wear per shot.
constexpr int kShotWear = 1;
constexpr float kShotVolume = 0.5f;
constexpr float kRadToDeg = 57.29578f;
const std::string kWeaponControllerTag = "WeaponController";

float gameClock() { return static_cast<float>(eng::time().gameClock()); }
}  // namespace

void Turret::describe(eng::ClassBuilder& c) {
  Trap::describe(c);
  c.inherits("Trap")
      .field("head", &Turret::head)
      .field("firePoint", &Turret::firePoint)
      .field("bulletTrailInput", &Turret::bulletTrailInput)
      .field("sparksParticles", &Turret::sparksParticles)
      .field("fireParticles", &Turret::fireParticles)
      .field("smokeParticles", &Turret::smokeParticles)
      .field("hitSparks", &Turret::hitSparks)
      .field("enemyTarget", &Turret::enemyTarget)
      .field("nextFire", &Turret::nextFire)
      .field("fireRate", &Turret::fireRate)
      .field("shotSound", &Turret::shotSound)
      .operation("hasTarget", &Turret::hasTarget)
      .operation("shoot", &Turret::shoot);
}
GRUBBLES_COMPONENT(Turret)

void Turret::onStart() {
  Trap::onStart();
  SoundManager::checkClip(shotSound, entity().name() + ": Turret");
  // Shots pass the layers the player's shots pass.
  if (eng::Entity* wc = world().findWithTag(kWeaponControllerTag))
    if (auto* weapons = wc->get<WeaponController>()) hitMask_ = ~eng::physics().layerMask(weapons->notToHit);
}

// An inactive enemy, or one without a DamageTarget, counts as gone just like a dead one.
eng::Entity* Turret::getEnemyTarget() const {
  eng::Entity* e = enemyTarget.get();
  if (!e || !e->activeInHierarchy()) return nullptr;
  auto* enemy = e->get<DamageTarget>();
  return enemy && enemy->isAlive() ? e : nullptr;
}

void Turret::setEnemyTarget(eng::Entity* enemy) {
  if (!enemy) {
    enemyTarget.reset();
    return;
  }
  // A turret keeps its target while it lives, even with a closer one in range.
  if (getEnemyTarget()) return;
  eng::Entity* muzzle = firePoint.get();
  if (!muzzle) return;
  const eng::Vec2 from = muzzle->position();
  const eng::Vec2 towards = enemy->position() - from;
  // An enemy exactly on the muzzle gives no direction to normalize.
  if (towards.lengthSquared() == 0) return;
  // The ray starts inside the head, which it therefore never hits.
  std::optional<eng::RayHit> hit =
      eng::physics().raycast(from, towards.normalized(), kRange, hitMask_, /*hitTriggers=*/false);
  if (!hit) return;
  eng::Collider* seen = eng::Collider::fromId(hit->collider);
  // The target is the enemy the ray struck, which may be another one standing in front of the
  // enemy offered.
  if (seen && seen->entity().compareTag(tags::kEnemy)) enemyTarget = eng::EntityRef(&seen->entity());
}

void Turret::lostEnemy(eng::Entity* enemy) {
  // Other enemies leaving the area must not cost the turret its current target.
  if (enemyTarget.get() == enemy) enemyTarget.reset();
}

void Turret::lookAt2D(eng::Entity& target) {
  eng::Entity* h = head.get();
  if (!h) return;
  const eng::Vec2 d = target.position() - h->position();
  // atan2 measures from the x axis, while the head points along its up axis, 90 degrees further
  // on. A target straight above gives 90 - 90 = 0, one directly to the right 0 - 90 = -90.
  h->setRotation(std::atan2(d.y, d.x) * kRadToDeg - 90);
}

void Turret::onFixedStep() {
  if (!alive) return;
  eng::Entity* target = getEnemyTarget();
  if (!target) {
    enemyTarget.reset();
    return;
  }
  // Aiming comes before firing, because shoot follows the muzzle's up axis and not the target's
  // position.
  lookAt2D(*target);
  if (gameClock() > nextFire) shoot();
}

void Turret::shoot() {
  eng::Entity* muzzle = firePoint.get();
  if (!alive || !muzzle) return;
  const eng::Vec2 from = muzzle->position();
  const eng::Vec2 dir = muzzle->up();
  std::optional<eng::RayHit> hit = eng::physics().raycast(from, dir, kRange, hitMask_, /*hitTriggers=*/false);
  if (auto* trail = componentOf<MoveTrailScript>(bulletTrailInput)) {
    // A miss draws the trail to full reach, 5 units from the muzzle.
    trail->setPosition(from, hit ? hit->point : from + dir * kRange);
    trail->enableShootEffect();
  }
  if (hit)
    if (eng::Entity* sparks = hitSparks.get()) {
      sparks->setPosition(hit->point);
      // A system with no burst count set still emits one particle.
      if (auto* ps = sparks->get<eng::ParticleSystem>()) ps->emit(ps->burstCount > 0 ? ps->burstCount : 1);
    }
  if (auto* flash = componentOf<eng::ParticleSystem>(fireParticles))
    flash->emit(flash->burstCount > 0 ? flash->burstCount : 1);
  if (auto* smoke = componentOf<eng::ParticleSystem>(smokeParticles))
    smoke->emit(smoke->burstCount > 0 ? smoke->burstCount : 1);
  if (auto* anim = componentOf<eng::SpriteAnimator>(head)) anim->setTrigger("Shoot");
  if (hit) dispatchHit(*hit, attackDamage);
  if (SoundManager* sounds = SoundManager::Instance()) sounds->playSound(shotSound, kShotVolume, entity().position());
  // Counted from this shot, so a delay is not made up by a quick series: a shot at 10.0 with a
  // fireRate of 0.25 allows the next after 10.25.
  nextFire = gameClock() + fireRate;
  // Wear comes last, once the shot no longer needs the turret's state.
  takeDamage(kShotWear);
}

void Turret::spark(float rate) {
  eng::Entity* e = sparksParticles.get();
  if (!e) return;
  e->setActive(true);
  if (auto* ps = e->get<eng::ParticleSystem>()) ps->setEmissionRate(rate);
}
// Emission rises with wear: 3, then 15, then 30.
void Turret::effect2() { spark(3); }
void Turret::effect3() { spark(15); }
void Turret::effect4() { spark(30); }

// --- Range area -----------------------------------------------------------------

void Turret_RangeBox::describe(eng::ClassBuilder& c) { c.field("turret", &Turret_RangeBox::turret); }
GRUBBLES_COMPONENT(Turret_RangeBox)

Turret* Turret_RangeBox::owner() const {
  // An explicit link wins: if the linked entity has no Turret the result is null, and the parents
  // are not searched.
  if (eng::Entity* t = turret.get()) return t->get<Turret>();
  return entity().getInParent<Turret>();
}

// Offering enemies for as long as they stay lets one hidden behind a wall be taken once it comes
// into view, and gives the turret a new target after a kill.
void Turret_RangeBox::onTriggerStay(eng::Collider& other) {
  if (!other.entity().compareTag(tags::kEnemy)) return;
  if (Turret* t = owner()) t->setEnemyTarget(&other.entity());
}

void Turret_RangeBox::onTriggerLeave(eng::Collider& other) {
  // Needs no tag check, since lostEnemy ignores whatever is not the target.
  if (Turret* t = owner()) t->lostEnemy(&other.entity());
}

// --- Forwarder ------------------------------------------------------------------

void TrapDestroyForwarder::describe(eng::ClassBuilder& c) {
  c.field("parentTrapObject", &TrapDestroyForwarder::parentTrapObject)
      .operation("destroyParentTrap", &TrapDestroyForwarder::destroyParentTrap);
}
GRUBBLES_COMPONENT(TrapDestroyForwarder)

void TrapDestroyForwarder::destroyParentTrap() {
  eng::Entity* owner = parentTrapObject.get();
  // The parents are searched only when no owner is linked; a linked entity without a Trap leaves
  // nothing to destroy.
  Trap* trap = owner ? owner->get<Trap>() : entity().getInParent<Trap>();
  if (trap) trap->destroyTrap();
}

}  // namespace game
