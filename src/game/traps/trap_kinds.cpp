/*
 * Three kinds of trap on top of Trap's wear. Contact callbacks choose a victim through trapVictim
 * and act on it; the nail and ice traps then pay for each entry with takeDamage, while the fire
 * trap is worn by a play-timer clock instead. takeDamage leads through the base's setSprite to the
 * effect overrides here, which slow an animation or dim a light.
 */
#include "game/traps/trap_kinds.h"

#include "engine/components/physics_body.h"
#include "engine/components/sprite_animator.h"
#include "engine/components/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "game/common/damage_target.h"
#include "game/common/names.h"
#include "game/player/player_script.h"
#include "game/traps/flicker_light.h"

namespace game {

namespace {
/// Wear per enemy entry of the nail and ice traps.
constexpr int kEntryWear = 5;
/// Wear per step of the fire trap's clock: 100 -> 74 -> 48 -> 22 -> -4.
constexpr int kBurnWear = 26;
constexpr float kBurnSteps = 5;
/// The flames push the player away with this force.
constexpr float kFirePush = 200;
}  // namespace

DamageTarget* trapVictim(eng::Collider& other) {
  eng::Entity& e = other.entity();
  if (!e.compareTag(tags::kEnemy)) return nullptr;
  auto* target = e.get<DamageTarget>();
  return target && target->isAlive() && target->isInit() ? target : nullptr;
}

// --- Nail trap ------------------------------------------------------------------

void Nailtrap::describe(eng::ClassBuilder& c) {
  Trap::describe(c);
  c.inherits("Trap");
}
GRUBBLES_COMPONENT(Nailtrap)

void Nailtrap::onTriggerEnter(eng::Collider& other) {
  if (!alive) return;
  DamageTarget* enemy = trapVictim(other);
  if (!enemy) return;
  enemy->takeDamage(attackDamage, {0, 0});
  // Wear comes after the hit, so the entry that breaks the trap still hurts its enemy.
  takeDamage(kEntryWear);
}

// --- Ice trap -------------------------------------------------------------------

void IceTrap::describe(eng::ClassBuilder& c) {
  Trap::describe(c);
  c.inherits("Trap");
}
GRUBBLES_COMPONENT(IceTrap)

void IceTrap::setAnimationSpeed(float speed) {
  if (auto* anim = entity().get<eng::SpriteAnimator>()) anim->setSpeed(speed);
}
// Entry wear of 5 takes a new trap to 75 after five entries, still the first look; the sixth
// leaves 70 and brings this speed.
void IceTrap::effect2() { setAnimationSpeed(0.75f); }
void IceTrap::effect3() { setAnimationSpeed(0.5f); }
void IceTrap::effect4() { setAnimationSpeed(0.25f); }

void IceTrap::onTriggerEnter(eng::Collider& other) {
  if (!alive) return;
  DamageTarget* enemy = trapVictim(other);
  if (!enemy) return;
  enemy->setIced(true);
  takeDamage(kEntryWear);
}

void IceTrap::onTriggerStay(eng::Collider& other) {
  if (!alive) return;
  if (DamageTarget* enemy = trapVictim(other)) enemy->setIced(true);
}

// --- Fire trap ------------------------------------------------------------------

void FireTrap::describe(eng::ClassBuilder& c) {
  Trap::describe(c);
  c.inherits("Trap")
      .field("durationTime", &FireTrap::durationTime)
      .field("fireObject", &FireTrap::fireObject)
      .field("fire", &FireTrap::fire)
      .field("timer", &FireTrap::timer)
      .saved({"durability", "timer"});
}
GRUBBLES_COMPONENT(FireTrap)

void FireTrap::onStart() {
  // The base call registers the trap and reapplies saved wear; without it the registry would not
  // list this one.
  Trap::onStart();
  // A restored trap keeps the time of its last wear step.
  if (timer == 0) timer = playTimer();
}

void FireTrap::onFixedStep() {
  if (!alive) return;
  const float now = playTimer();
  // With durationTime 20 a step is due once more than 4 s of play have passed. The clock restarts
  // from now, not from the due time, so a long gap costs one step rather than several.
  if (now - timer > durationTime / kBurnSteps) {
    timer = now;
    takeDamage(kBurnWear);
  }
}

void FireTrap::onTriggerStay(eng::Collider& other) {
  if (!alive) return;
  eng::Entity& e = other.entity();
  if (e.compareTag(tags::kPlayer)) {
    if (auto* player = e.get<PlayerScript>()) {
      // The player's protection window limits how often this hurts.
      player->takeDamage();
      // Trap to player is the direction, so the push points outward; it is set on each contact
      // step, whether or not the damage call hurt.
      player->setPushPlayer(e.position() - entity().position(), kFirePush);
    }
    return;
  }
  if (DamageTarget* enemy = trapVictim(other)) enemy->setOnFire(true, attackDamage);
}

void FireTrap::dim(float minIntensity, float maxIntensity, float shade) {
  if (eng::Entity* light = fire.get())
    if (auto* flicker = light->get<FlickerLight>()) {
      // The flicker overwrites the light's intensity every frame, so dimming has to change its
      // range; an intensity set directly would last no longer than the next frame.
      flicker->minIntensity = minIntensity;
      flicker->maxIntensity = maxIntensity;
    }
  if (eng::SpriteRenderer* r = spriteRenderer()) r->color = {shade, shade, shade, 1};
}
void FireTrap::effect2() { dim(0.4f, 1.0f, 0.75f); }
void FireTrap::effect3() { dim(0.3f, 0.6f, 0.5f); }
void FireTrap::effect4() { dim(0.1f, 0.3f, 0.25f); }

void FireTrap::destroyTrap() {
  // The base makes the same test, but only after the flames would have been touched, so it is
  // needed here as well.
  if (!alive) return;
  // The flames are an entity of their own, referenced from here, and are hidden at once instead of
  // burning on until the trap is removed.
  if (eng::Entity* flames = fireObject.get()) flames->setActive(false);
  Trap::destroyTrap();
}

}  // namespace game
