/*
 * Runs one pooled explosion from activation to its return to the pool. Creation checks the
 * template and remembers its damage and light; activation resets everything the previous use
 * changed. While the blast is live, trigger events pass each new entity once to catchInBlast,
 * which picks the reaction by component and tag. The frame tick announces the explosion, closes
 * the blast area, fades the light and finally retires the entity.
 */
#include "game/weapons/explosions/explosion_script.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/core/content_error.h"
#include "engine/effects/camera_impulse.h"
#include "engine/lighting/light_2d.h"
#include "game/common/damage_target.h"
#include "game/common/entity_pool.h"
#include "game/common/game_events.h"
#include "game/common/names.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"
#include "game/weapons/explosions/destructable_prop_script.h"
#include "game/weapons/explosions/explosive_barrel_script.h"

namespace game {

namespace {
/// Seconds of game clock the blast area catches what enters.
constexpr double kLiveBlast = 0.15;
/// Seconds of game clock until the explosion is gone.
constexpr double kLifetime = 1.25;
/// Seconds of game clock the flash of light takes to fade.
constexpr double kFlashFade = 0.6;
/// Force of the push on the player and on enemies, and the enemies' push length.
constexpr float kPlayerPushForce = 200;
constexpr float kEnemyPushForce = 500;
constexpr float kEnemyPushLength = 0.5f;
constexpr float kBlastVolume = 0.8f;
/// Entities one blast can remember without growing its list.
constexpr std::size_t kCaughtCapacity = 64;
}  // namespace

void ExplosionScript::describe(eng::ClassBuilder& c) {
  c.field("attackDamage", &ExplosionScript::attackDamage)
      .field("explosionSound", &ExplosionScript::explosionSound)
      .field("redGrubExplosion", &ExplosionScript::redGrubExplosion)
      .field("playerMadeExplosion", &ExplosionScript::playerMadeExplosion)
      .operation("setGrubExplosion", &ExplosionScript::setGrubExplosion)
      .operation("setPlayerMadeExplosion", &ExplosionScript::setPlayerMadeExplosion)
      .operation("isLive", &ExplosionScript::isLive);
}
GRUBBLES_COMPONENT(ExplosionScript)

void ExplosionScript::onCreate() {
  SoundManager::checkClip(explosionSound, entity().name());
  baseDamage_ = attackDamage;
  caught_.reserve(kCaughtCapacity);
  for (auto* box : entity().getAll<eng::BoxCollider2D>())
    if (box->isTrigger) blast_ = box;
  // Throwing here lets the other methods use blast_ without testing it, apart from isLive.
  if (!blast_) throw eng::ContentError(entity().name(), "an explosion needs a trigger BoxCollider2D, its blast area");
  if (!entity().get<eng::Rigidbody2D>())
    throw eng::ContentError(entity().name(), "an explosion needs a Rigidbody2D, or its blast misses what stands still");
  flash_ = entity().get<eng::Light2D>();
  if (flash_) flashIntensity_ = flash_->intensity;
}

void ExplosionScript::onActivate() {
  const PlayerScript* player = PlayerScript::current();
  // Computed from baseDamage_, not from the last value, so doubling never piles up over reuses: 10
  // becomes 20 under double damage and is 10 again next time. Without a player the factor is 1.
  attackDamage = baseDamage_ * (player && player->isDoubleDamageActive() ? 2.0f : 1.0f);
  timer = eng::engine().time.gameClock();
  caught_.clear();
  announced_ = false;
  // The previous use ended with this collider disabled by onFrame; without enabling it again a
  // reused explosion would catch nothing.
  blast_->setEnabled(true);
  if (flash_) flash_->setIntensity(flashIntensity_);
  if (auto* impulse = entity().get<eng::CameraImpulseSource>()) impulse->generateImpulse();
  if (SoundManager* sounds = SoundManager::Instance())
    sounds->playSound(explosionSound, kBlastVolume, entity().position());
}

bool ExplosionScript::isLive() const {
  // The age is tested as well as the collider, because a trigger event can arrive after the 0.15 s
  // are over but before onFrame has disabled the area.
  return blast_ && blast_->enabled() && eng::engine().time.gameClock() - timer <= kLiveBlast;
}

void ExplosionScript::onFrame() {
  if (!announced_) {
    // Told at its first frame, when whoever set it off has set its flags too.
    announced_ = true;
    eng::engine().events.publish(ExplosionWentOff{entity().position(), playerMadeExplosion, redGrubExplosion});
  }
  const double age = eng::engine().time.gameClock() - timer;
  if (age > kLiveBlast && blast_->enabled()) blast_->setEnabled(false);
  // Fades in a straight line: at 0.3 s the light has half its intensity, and from 0.6 s on the max
  // holds it at 0 instead of going negative.
  if (flash_) flash_->setIntensity(flashIntensity_ * static_cast<float>(std::max(0.0, 1 - age / kFlashFade)));
  if (age >= kLifetime) retire(entity());
}

eng::Vec2 ExplosionScript::centre() const {
  eng::Rect r = blast_->bounds();
  return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

void ExplosionScript::onTriggerEnter(eng::Collider& other) {
  if (!isLive()) return;
  eng::Entity& e = other.entity();
  const std::uint64_t id = e.id().value;
  if (std::find(caught_.begin(), caught_.end(), id) != caught_.end()) return;
  // Remembered before the effects run, so an entity counts as caught whatever its reaction sets
  // off.
  caught_.push_back(id);
  catchInBlast(e);
}

void ExplosionScript::catchInBlast(eng::Entity& e) {
  auto& events = eng::engine().events;
  // The barrel spawns an explosion of its own, which is how blasts chain; its exploded_ flag stops
  // it from answering twice.
  if (auto* barrel = e.get<ExplosiveBarrelScript>()) barrel->explode();
  if (auto* player = e.get<PlayerScript>()) {
    player->setExplosiveDamaged(true);
    player->takeDamage();
    // Health is read after takeDamage, so the achievement is for a blast that leaves the player
    // with none.
    if (playerMadeExplosion && player->vitals.hp <= 0)
      events.publish(AchievementEarned{achievement::kBlownUpByOwnExplosion});
    player->setPushPlayer((e.position() - centre()).normalized(), kPlayerPushForce);
  }
  if (e.compareTag(tags::kEnemy)) {
    if (auto* enemy = e.get<DamageTarget>(); enemy && enemy->isAlive()) {
      enemy->takeDamage(attackDamage, {0, 0});
      // The vector points from the enemy to the centre, and oppositeDir turns it round, so the
      // enemy is driven outwards.
      enemy->push(centre() - e.position(), /*oppositeDir=*/true, kEnemyPushForce, kEnemyPushLength);
    } else if (auto* boss = e.get<PlainDamageTarget>()) {
      boss->takeDamage(attackDamage);
    }
  }
  if (e.compareTag(tags::kExploadableWall)) {
    if (auto* wall = e.get<RemovableWall>()) wall->removeWall();
    if (redGrubExplosion) events.publish(AchievementEarned{achievement::kRedGrubOpenedWall});
  }
  if (auto* prop = e.get<DestructablePropScript>()) prop->destroy();
}

// The flags are written before activation, and both on every call, so a pooled explosion never
// announces the values of its previous use. The result is also null if the template has no
// ExplosionScript.
ExplosionScript* spawnExplosion(const std::string& templateName, eng::Vec2 position, bool playerMade, bool redGrub) {
  eng::Entity* e = takeFromPool(templateName, position);
  if (!e) return nullptr;
  auto* blast = e->get<ExplosionScript>();
  if (blast) {
    blast->playerMadeExplosion = playerMade;
    blast->redGrubExplosion = redGrub;
  }
  e->setActive(true);
  return blast;
}

}  // namespace game
