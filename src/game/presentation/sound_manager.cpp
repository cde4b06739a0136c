/*
 * Plays short sounds through player entities borrowed from the EntityPool base. Both playSound
 * overloads lead to play(), which takes a free player, places and activates it, fills in its
 * SoundEffect and starts the clip. The static soundManager pointer is how other code reaches one
 * shared manager, and the menu focus tick goes through the same path.
 */
#include "game/presentation/sound_manager.h"

#include "engine/app/engine.h"
#include "engine/core/content_error.h"
#include "engine/core/events_service.h"
#include "engine/ui/ui_navigator.h"
#include "game/presentation/sound_effect.h"

namespace game {

SoundManager* SoundManager::soundManager = nullptr;

void SoundManager::describe(eng::ClassBuilder& c) {
  EntityPool::describe(c);
  c.inherits("EntityPool")
      .field("focusSound", &SoundManager::focusSound)
      .field("focusVolume", &SoundManager::focusVolume)
      .operation("playSound", &SoundManager::playSoundHere)
      .operation("playSoundAt", &SoundManager::playSoundAt)
      .operation("playingCount", &SoundManager::playingCount);
}
GRUBBLES_COMPONENT(SoundManager)

SoundManager* SoundManager::Instance() {
  if (!soundManager) soundManager = eng::engine().world.first<SoundManager>();
  return soundManager;
}

void SoundManager::onCreate() {
  if (!eng::engine().templates.contains(objectToPool))
    throw eng::ContentError(entity().name(), "SoundManager.objectToPool names no template (\"" + objectToPool + "\")");
  if (!focusSound.empty()) checkClip(focusSound, entity().name() + " SoundManager.focusSound");
  // The most recently created manager becomes the shared one, replacing any earlier one.
  soundManager = this;
  focusMoved_ = eng::events().subscribe<eng::UIFocusMoved>([this](const eng::UIFocusMoved&) {
    // With two managers alive both receive the event, but only the shared one plays, so the tick
    // sounds once.
    if (Instance() == this && !focusSound.empty()) playSound(focusSound, focusVolume);
  });
}

void SoundManager::onDestroy() {
  // Only the shared manager clears the pointer, so destroying an older one leaves its successor
  // registered.
  if (soundManager == this) soundManager = nullptr;
}

void SoundManager::checkClip(const std::string& clip, const std::string& where) {
  if (eng::engine().audio.findClip(clip) == eng::ClipId::None)
    throw eng::ContentError(where, "no sound named \"" + clip + "\" (sounds are the recipes in assets/sounds/)");
}

// Spatial 0 makes the sound non-positional, so the manager's own position is merely somewhere to
// put the player.
void SoundManager::playSound(const std::string& clip, float volume) { play(clip, volume, 0, entity().position()); }

void SoundManager::playSound(const std::string& clip, float volume, eng::Vec2 pos) { play(clip, volume, 1, pos); }

void SoundManager::play(const std::string& clip, float volume, float spatial, eng::Vec2 pos) {
  // Players under a switched-off manager could never finish and hand themselves back.
  if (!isActiveAndEnabled()) return;
  eng::Entity* player = GetPooledObject();
  if (!player) return;  // every player busy and the pool may not grow: this sound is skipped
  auto* effect = player->get<SoundEffect>();
  if (!effect) return;
  player->setPosition(pos);
  // Being active is what marks a player as busy, both for the pool's next pick and for
  // playingCount().
  player->setActive(true);
  effect->volume = volume;
  effect->spatial = spatial;
  effect->play(clip);
}

int SoundManager::playingCount() const {
  int busy = 0;
  for (const eng::EntityRef& ref : pooledObjects)
    if (eng::Entity* e = ref.get(); e && e->activeSelf()) ++busy;
  return busy;
}

}  // namespace game
