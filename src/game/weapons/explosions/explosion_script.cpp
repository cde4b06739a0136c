#include "game/weapons/explosions/explosion_script.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/effects/camera_impulse.h"
#include "game/common/damage_target.h"
#include "game/common/entity_pool.h"
#include "game/common/game_events.h"
#include "game/common/names.h"
#include "game/player/player_script.h"
#include "game/weapons/explosions/destructable_prop_script.h"
#include "game/weapons/explosions/explosive_barrel_script.h"

namespace game {

namespace {
/// Seconds of game clock the blast area catches what enters.
constexpr double kLiveBlast = 0.15;
/// Seconds of game clock until the explosion is gone.
constexpr double kLifetime = 1.25;
/// Force of the push on the player and on enemies, and the enemies' push length.
constexpr float kPlayerPushForce = 200;
constexpr float kEnemyPushForce = 500;
constexpr float kEnemyPushLength = 0.5f;
/// Entities one blast can remember without growing its list.
constexpr std::size_t kCaughtCapacity = 64;
}  // namespace

void ExplosionScript::describe(eng::ClassBuilder& c) {
  c.field("attackDamage", &ExplosionScript::attackDamage)
      .field("redGrubExplosion", &ExplosionScript::redGrubExplosion)
      .field("playerMadeExplosion", &ExplosionScript::playerMadeExplosion)
      .operation("setGrubExplosion", &ExplosionScript::setGrubExplosion)
      .operation("setPlayerMadeExplosion", &ExplosionScript::setPlayerMadeExplosion)
      .operation("isLive", &ExplosionScript::isLive);
}
GRUBBLES_COMPONENT(ExplosionScript)

void ExplosionScript::onCreate() {
  baseDamage_ = attackDamage;
  caught_.reserve(kCaughtCapacity);
  for (auto* box : entity().getAll<eng::BoxCollider2D>())
    if (box->isTrigger) blast_ = box;
}

void ExplosionScript::onActivate() {
  const PlayerScript* player = PlayerScript::current();
  attackDamage = baseDamage_ * (player && player->doubleDamageActive ? 2.0f : 1.0f);
  timer = eng::engine().time.gameClock();
  caught_.clear();
  if (blast_) blast_->setEnabled(true);
  if (auto* impulse = entity().get<eng::CameraImpulseSource>()) impulse->generateImpulse();
  eng::engine().events.publish(ExplosionWentOff{entity().position(), playerMadeExplosion, redGrubExplosion});
}

bool ExplosionScript::isLive() const {
  return blast_ && blast_->enabled() && eng::engine().time.gameClock() - timer <= kLiveBlast;
}

void ExplosionScript::onFrame() {
  const double age = eng::engine().time.gameClock() - timer;
  if (age > kLiveBlast && blast_ && blast_->enabled()) blast_->setEnabled(false);
  if (age >= kLifetime) retire(entity());
}

eng::Vec2 ExplosionScript::centre() const {
  if (!blast_) return entity().position();
  eng::Rect r = blast_->bounds();
  return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

void ExplosionScript::onTriggerEnter(eng::Collider& other) {
  if (!isLive()) return;
  eng::Entity& e = other.entity();
  const std::uint64_t id = e.id().value;
  if (std::find(caught_.begin(), caught_.end(), id) != caught_.end()) return;
  caught_.push_back(id);
  catchInBlast(e);
}

void ExplosionScript::catchInBlast(eng::Entity& e) {
  auto& events = eng::engine().events;
  if (auto* barrel = e.get<ExplosiveBarrelScript>()) barrel->explode();
  if (auto* player = e.get<PlayerScript>()) {
    player->setExplosiveDamaged(true);
    player->takeDamage();
    if (playerMadeExplosion && player->vitals.hp <= 0) events.publish(AchievementEarned{achievement::kBlownUpByOwnExplosion});
    player->setPushPlayer((e.position() - centre()).normalized(), kPlayerPushForce);
  }
  if (e.compareTag(tags::kEnemy)) {
    if (auto* enemy = e.get<DamageTarget>(); enemy && enemy->isAlive()) {
      enemy->takeDamage(attackDamage, {0, 0});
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
