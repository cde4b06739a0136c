#pragma once
// The map's one pool of sound players, so any number of short sounds can
// overlap without each entity carrying its own source. Place one per map
// (template "SoundManager"); every component reaches it as
// SoundManager::Instance() and plays through it:
//
//   if (SoundManager* sounds = SoundManager::Instance()) {
//     sounds->playSound("sndBuySound", 0.8f);                   // heard everywhere
//     sounds->playSound("explosion", 1.0f, entity().position());  // at a world point
//   }
//
// Clip names are sound file stems (the recipes in assets/sounds/). A name that
// comes from content (a catalogue, a template field) is checked when that
// content loads with checkClip(); an unknown name at play time plays nothing
// and warns once.
//
// When the pool starts it makes `amountToPool` players from `objectToPool`
// (an entity with a SoundEffect and an AudioSource), inactive. Each sound
// takes the first inactive player; when all are busy a new one is added if
// `shouldExpand`, otherwise the sound is skipped (and so is every sound while
// the manager itself is switched off). A player deactivates itself
// the frame after its clip ends and is free again. Nothing is allocated per
// sound once the pool is big enough for the busiest moment.
//
// It also ticks each time the keys or the gamepad move the focus of a menu
// (any canvas that takes navigation: the main menu, the pause, game-over,
// crafting and upgrade screens), the tick the menu buttons play under the
// pointer.
#include <string>

#include "engine/core/event_bus.h"
#include "engine/core/math.h"
#include "game/common/entity_pool.h"

namespace game {

class SoundManager : public EntityPool {
  GRUBBLES_COMPONENT_BODY(SoundManager)
  /// The map's sound manager: set when one is created, cleared when it goes.
  static SoundManager* soundManager;
  /// The shared instance, or the first live one in the scene (which then
  /// becomes the shared instance); null in a scene without one.
  static SoundManager* Instance();

  /// Played, heard everywhere, when the keys or the gamepad move the menu focus; empty plays none.
  std::string focusSound = "hover";
  /// Its volume, 0..1.
  float focusVolume = 0.5f;

  /// Plays a clip once, heard everywhere; volume 0..1.
  void playSound(const std::string& clip, float volume);
  /// Plays a clip once at a world point: it fades with the distance from the
  /// camera and pans to its side; volume 0..1.
  void playSound(const std::string& clip, float volume, eng::Vec2 pos);
  /// Players busy with a sound right now.
  int playingCount() const;

  /// Throws a ContentError naming `where` (a file or an object) when no
  /// loaded sound is called `clip`. For loaders of content that names clips.
  static void checkClip(const std::string& clip, const std::string& where);

  void onCreate() override;
  void onDestroy() override;

 private:
  void play(const std::string& clip, float volume, float spatial, eng::Vec2 pos);
  // Console and UI forms of the two overloads.
  void playSoundHere(const std::string& clip, float volume) { playSound(clip, volume); }
  void playSoundAt(const std::string& clip, float volume, eng::Vec2 pos) { playSound(clip, volume, pos); }
  eng::EventBus::Subscription focusMoved_;
};

}  // namespace game
