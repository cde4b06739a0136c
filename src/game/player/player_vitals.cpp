// The player's hearts as the player sees them: hits, healing, the vest, death.
#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/components/sprite_animator.h"
#include "engine/effects/camera_impulse.h"
#include "engine/effects/particle_system.h"
#include "engine/storage/saves_service.h"
#include "game/flow/save_files.h"
#include "game/frontend/hud_counters.h"
#include "game/frontend/hud_floating_numbers.h"
#include "game/frontend/hud_hearts.h"
#include "game/frontend/hud_inventory_icons.h"
#include "game/frontend/overlays/time_scale_arbiter.h"
#include "game/player/player_parts.h"
#include "game/player/player_script.h"
#include "game/powerups/power_up_icons.h"
#include "game/presentation/sound_manager.h"

namespace game {

namespace {
/// Seconds after a stairs move during which hits are refused.
constexpr float kStairsGrace = 1.0f;
/// Seconds of the hurt blink animation at normal speed.
constexpr float kBlinkLength = 0.75f;
/// Heal particles emitted by a health kit.
constexpr int kHealParticles = 10;

// A borrowed pointer: registerAsCurrent sets it and onDestroy clears it, so current() gives null
// while no player is registered.
PlayerScript* currentPlayer = nullptr;

// Gives null when the entity is gone or lacks the component, so hits and healing still work
// without a heart row.
HeartControllerScript* heartsOf(const eng::EntityRef& ref) {
  eng::Entity* e = ref.get();
  return e ? e->get<HeartControllerScript>() : nullptr;
}
}  // namespace

PlayerScript* PlayerScript::current() { return currentPlayer; }

void PlayerScript::registerAsCurrent() { currentPlayer = this; }

void PlayerScript::onDestroy() {
  // Only the registered player clears the pointer: if a replacement registers before the old one
  // is destroyed, the replacement stays current.
  if (currentPlayer == this) currentPlayer = nullptr;
  // A running hourglass's slow motion goes with the player.
  timeScales().release(kHourglassTimeScale);
}

void PlayerScript::setExplosiveDamaged(bool) { vitals.explosiveDamaged = true; }

void PlayerScript::playSound(const std::string& clip, float volume) {
  if (SoundManager* sounds = SoundManager::Instance()) sounds->playSound(clip, volume);
}

void PlayerScript::takeDamage() {
  // takeHit decides and changes the counts; most of what follows displays the outcome. A
  // stairsTimer of 10.0 puts the end of the grace at 11.0.
  const PlayerVitals::Hit hit = vitals.takeHit(playTimer(), motion.stairsTimer + kStairsGrace, isInviPotionActive());
  if (hit == PlayerVitals::Hit::Refused) return;
  if (auto* shake = entity().get<eng::CameraImpulseSource>()) shake->generateImpulse();
  playSound(takeDamageSound, 1.0f);
  // The vest goes only with the last armoured heart: a hit that takes armour from 2 to 1 leaves it
  // on.
  if (hit == PlayerVitals::Hit::Armour && vitals.armoredHealth == 0)
    if (eng::Entity* v = vest.get()) v->setActive(false);
  if (eng::Entity* b = body.get())
    if (auto* anim = b->get<eng::SpriteAnimator>()) {
      anim->setTrigger("Hit");
      anim->setInt("HP", vitals.hp);
      // Relates the blink to the protection window: 0.75 / 1.5 gives 0.5 with the default. A zero
      // window passes 0 instead of dividing by it.
      anim->setFloat("ProtectionTime", vitals.protectionTime > 0 ? kBlinkLength / vitals.protectionTime : 0);
    }
  if (HeartControllerScript* hearts = heartsOf(heartManager)) hearts->reduceHp(1);
  // Has to precede the reset below, because die() reads explosiveDamaged to choose the blown-up
  // sprite.
  if (!vitals.alive()) die();
  vitals.explosiveDamaged = false;
}

void PlayerScript::die() {
  if (vitals.explosiveDamaged)
    if (eng::Entity* b = body.get())
      if (auto* look = b->get<PlayerBodyScript>()) look->setBlownUpSprite();
  if (rb_) rb_->setVelocity({0, 0});
  if (auto* circle = entity().get<eng::CircleCollider2D>()) circle->setEnabled(false);
  // The frame and fixed-step gates stop reading input from now on; what was
  // held at the moment of death must not keep walking or firing.
  motion.moveInput = {};
  motion.moveVelocity = {};
  motion.speed = 0;
  tryingToShoot = false;
  if (eng::Entity* screen = gameOverScreen.get()) screen->setActive(true);
}

void PlayerScript::clearSaveFile() {
  if (eng::saves().fileExists(kRunSaveFile)) eng::saves().deleteFile(kRunSaveFile);
}

void PlayerScript::addHp(int hpGain) {
  // heal() stops at maxHp, so at 3 of 3 a gain of 1 fills 0. The row receives the filled count to
  // stay in step, and the particle colour follows hp after healing.
  const int filled = vitals.heal(hpGain);
  if (eng::Entity* e = health_particles.get())
    if (auto* particles = e->get<eng::ParticleSystem>()) {
      switch (vitals.hp) {
        case 1: particles->setStartColor({0, 1, 0, 1}); break;
        case 2: particles->setStartColor({1, 0.5f, 0.1f, 1}); break;
        case 3: particles->setStartColor({1, 0, 0, 1}); break;
        default: break;  // other counts keep the colour they had
      }
      particles->emit(kHealParticles);
    }
  if (HeartControllerScript* hearts = heartsOf(heartManager)) hearts->gainHp(filled);
}

void PlayerScript::activateBulletproofVest(int armoredHeartsToAdd) {
  // The row is given the difference, so this must run before armoredHealth is overwritten: with 1
  // armoured heart left and 2 asked for, it adds 1. Vests replace the count and do not stack.
  if (HeartControllerScript* hearts = heartsOf(heartManager))
    hearts->createArmoredHeart(armoredHeartsToAdd - vitals.armoredHealth);
  vitals.armoredHealth = armoredHeartsToAdd;
  if (armoredHeartsToAdd > 0)
    if (eng::Entity* v = vest.get()) v->setActive(true);
}

void PlayerScript::findHudPieces() {
  // Links a map leaves unset are found by class: a map has one HUD.
  auto link = [](eng::EntityRef& ref, eng::Component* found) {
    // A link already set is kept, and a search that found nothing leaves it unset.
    if (!ref && found) ref = eng::EntityRef(&found->entity());
  };
  link(heartManager, world().first<HeartControllerScript>());
  link(pointsCounter, world().first<PointsTextScript>());
  link(scrapCounter, world().first<ScrapMetalCounter>());
  link(inventoryIcons, world().first<InventoryIcons>());
  link(pointFloatingNumberManager, world().first<PointFloatingNumberManager>());
  link(powerUpIcons, world().first<PowerUpIcons>());
}

void PlayerScript::restoreCountedDisplays() {
  vitals.clampRestored(kMostHearts);
  if (HeartControllerScript* hearts = heartsOf(heartManager)) {
    // One call per missing heart: hp 1 of 3 makes two. Armoured hearts come afterwards, since
    // takeDamage uses the same reduceHp for an armour hit. A second run on the same row would take
    // the hearts off again.
    for (int i = vitals.hp; i < vitals.maxHp; ++i) hearts->reduceHp(1);
    hearts->createArmoredHeart(vitals.armoredHealth);
  }
  if (eng::Entity* v = vest.get()) v->setActive(vitals.armoredHealth > 0);
  // Icons go in by list order because removeItem picks the icon by its list index.
  if (eng::Entity* e = inventoryIcons.get())
    if (auto* icons = e->get<InventoryIcons>())
      for (const std::string& item : inventory.itemList) icons->addIcon(item);
}

}  // namespace game
