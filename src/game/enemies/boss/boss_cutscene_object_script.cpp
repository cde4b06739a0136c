#include "game/enemies/boss/boss_cutscene_object_script.h"
#include "game/flow/save_keys.h"

#include "engine/core/content_error.h"
#include "engine/effects/camera_impulse.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/sound/audio_source.h"
#include "game/enemies/boss/big_grubble_boss.h"

namespace game {

void BossCutsceneObjectScript::describe(eng::ClassBuilder& c) {
  c.field("sleepParticles", &BossCutsceneObjectScript::sleepParticles)
      .field("bigGrubBoss", &BossCutsceneObjectScript::bigGrubBoss)
      .field("parent", &BossCutsceneObjectScript::parent)
      .field("shake", &BossCutsceneObjectScript::shake)
      .field("audioSource", &BossCutsceneObjectScript::audioSource)
      .operation("wakeUp", &BossCutsceneObjectScript::wakeUp)
      .operation("shakeScreen", &BossCutsceneObjectScript::shakeScreen);
}
GRUBBLES_COMPONENT(BossCutsceneObjectScript)

void BossCutsceneObjectScript::onCreate() {
  // The boss sleeps switched off, so its own check waits for the wake: check it
  // here. A continued run whose fight began may have lost its boss already.
  if (saveKeys::read(saveKeys::kBigGrubWokenUp)) return;
  const eng::Entity* boss = bigGrubBoss.get();
  // A null here covers both an unset reference and an entity that lacks the boss component, so one
  // error serves the two.
  const auto* b = boss ? boss->get<BigGrubble_Boss>() : nullptr;
  if (!b)
    throw eng::ContentError(entity().name() + ": BossCutsceneObjectScript",
                            "bigGrubBoss is missing (the BigGrubble_Boss it wakes)");
  b->checkMapData();
}

void BossCutsceneObjectScript::onStart() {
  if (!saveKeys::read(saveKeys::kBigGrubWokenUp)) return;
  // The fight had begun before this run was continued.
  woken_ = true;
  handOver();
}

void BossCutsceneObjectScript::onContactBegin(const eng::Contact&) { wakeUp(); }

void BossCutsceneObjectScript::wakeUp() {
  if (woken_) return;
  // Set before the hand-over, so a second contact or call arriving during it returns at once.
  woken_ = true;
  if (eng::Entity* z = sleepParticles.get())
    if (auto* ps = z->get<eng::ParticleSystem>()) ps->stop();
  // Written before the boss is switched on, so code that starts with the boss already reads the
  // fight as begun.
  saveKeys::write(saveKeys::kBigGrubWokenUp, true);
  handOver();
}

// Copes with an empty boss reference, which onCreate lets through on a continued run: then just
// the sleeper is removed.
void BossCutsceneObjectScript::handOver() {
  if (eng::Entity* boss = bigGrubBoss.get()) boss->setActive(true);
  eng::Entity* root = parent.get();
  world().destroy(root ? root : &entity());
}

void BossCutsceneObjectScript::shakeScreen() {
  if (eng::Entity* s = shake.get())
    if (auto* impulse = s->get<eng::CameraImpulseSource>()) impulse->generateImpulse();
  if (eng::Entity* a = audioSource.get())
    if (auto* source = a->get<eng::AudioSource>()) source->play();
}

}  // namespace game
