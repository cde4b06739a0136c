/*
 * Breaks a prop once, either through a direct call or on contact with an entity tagged as player,
 * enemy or explosion. Both ways end in destroy, which starts the effect and the sound, then
 * removes the prop at once and its parent after a delay.
 */
#include "game/weapons/explosions/destructable_prop_script.h"

#include "engine/components/physics_body.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/common/names.h"
#include "game/presentation/sound_manager.h"

namespace game {

namespace {
/// Seconds the parent (with the break effect) outlives the prop.
constexpr float kParentLinger = 2.0f;
constexpr float kBreakVolume = 0.05f;
}  // namespace

void DestructablePropScript::describe(eng::ClassBuilder& c) {
  c.field("particles_destroy", &DestructablePropScript::particles_destroy)
      .field("breakSound", &DestructablePropScript::breakSound)
      .operation("destroy", &DestructablePropScript::destroy)
      .operation("isBroken", &DestructablePropScript::isBroken);
}
GRUBBLES_COMPONENT(DestructablePropScript)

void DestructablePropScript::onCreate() { SoundManager::checkClip(breakSound, entity().name()); }

void DestructablePropScript::destroy() {
  if (broken_) return;
  // Set before anything else, so a second contact or blast in the same frame does not repeat the
  // sound and the effect.
  broken_ = true;
  if (eng::Entity* fx = particles_destroy.get())
    if (auto* ps = fx->get<eng::ParticleSystem>()) ps->play();
  if (SoundManager* sounds = SoundManager::Instance()) sounds->playSound(breakSound, kBreakVolume, entity().position());
  // The delay keeps an effect placed on the parent alive long enough to be seen; a prop without a
  // parent just goes itself.
  if (eng::Entity* parent = entity().parent()) world().destroy(parent, kParentLinger);
  world().destroy(&entity());
}

void DestructablePropScript::onContactBegin(const eng::Contact& contact) {
  if (!contact.otherEntity) return;
  const eng::Entity& other = *contact.otherEntity;
  if (other.compareTag(tags::kPlayer) || other.compareTag(tags::kEnemy) || other.compareTag(tags::kExplosion))
    destroy();
}

}  // namespace game
