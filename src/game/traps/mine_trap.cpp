#include "game/traps/mine_trap.h"

#include "engine/components/sprite_animator.h"
#include "engine/scene/entity.h"
#include "engine/sound/audio_source.h"
#include "game/flow/enemy_controller.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"
#include "game/weapons/explosions/explosion_script.h"

namespace game {

namespace {
constexpr float kFastAt = 0.75f;
constexpr float kDoneAt = 0.95f;
/// Seconds of play between two ticks at least.
constexpr float kTickGap = 0.5f;
}  // namespace

void MineTrap::describe(eng::ClassBuilder& c) {
  Trap::describe(c);
  c.inherits("Trap")
      .field("explosionPrefab", &MineTrap::explosionPrefab)
      .field("playMineSound", &MineTrap::playMineSound)
      .field("timer", &MineTrap::timer)
      .field("explodeTime", &MineTrap::explodeTime)
      .field("floor", &MineTrap::floor)
      .field("setMine", &MineTrap::setMine)
      .field("fast", &MineTrap::fast)
      .field("done", &MineTrap::done)
      .field("soundTimer", &MineTrap::soundTimer)
      .field("sndTick", &MineTrap::sndTick)
      .saved({"durability", "timer", "floor"})
      .operation("explode", &MineTrap::explode)
      .operation("playSound", &MineTrap::playSound)
      .operation("requestTick", &MineTrap::requestTick);
}
GRUBBLES_COMPONENT(MineTrap)

void MineTrap::onStart() {
  Trap::onStart();
  SoundManager::checkClip(sndTick, entity().name() + ": MineTrap");
  // A restored mine keeps its floor and the time it was laid.
  if (timer == 0) {
    if (PlayerScript* p = PlayerScript::current()) floor = p->floor;
    timer = playTimer();
  }
}

void MineTrap::onFrame() {
  if (playMineSound) playSound();
  if (!setMine && alive) {
    setMine = true;
    if (EnemyController* registry = EnemyController::Instance()) registry->setActiveMine(&entity());
  }
}

void MineTrap::playSound() {
  const float now = playTimer();
  if (now - soundTimer > kTickGap) {
    if (auto* source = entity().get<eng::AudioSource>()) source->playOneShot(sndTick);
    soundTimer = now;
  }
  playMineSound = false;
}

void MineTrap::onFixedStep() {
  if (!alive) return;
  const float elapsed = playTimer() - timer;
  auto* anim = entity().get<eng::SpriteAnimator>();
  if (!fast && elapsed > explodeTime * kFastAt) {
    fast = true;
    if (anim) anim->setTrigger("Fast");
  }
  if (!done && elapsed > explodeTime * kDoneAt) {
    done = true;
    if (anim) anim->setTrigger("Done");
  }
  if (elapsed > explodeTime) explode();
}

void MineTrap::explode() {
  // Several fixed steps of one frame all find the fuse burnt: one blast.
  if (!alive) return;
  spawnExplosion(explosionPrefab, entity().position(), /*playerMade=*/true);
  // Any mine's blast ends the lure, even while a later mine is the active one.
  if (EnemyController* registry = EnemyController::Instance()) registry->setActiveMine(nullptr);
  removeQuietly();
}

void MineTrap::onDestroy() {
  // Flattened, or gone with the map: enemies must not chase a mine that is not there.
  if (EnemyController* registry = EnemyController::Instance())
    if (registry->activeMine.id() == entity().id()) registry->setActiveMine(nullptr);
  Trap::onDestroy();
}

}  // namespace game
