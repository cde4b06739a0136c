/*
 * Reads the stored volume once at start and hands it to the AudioSource, if its entity has one.
 */
#include "game/frontend/main_menu_music.h"

#include "engine/app/engine.h"
#include "engine/sound/audio_source.h"
#include "game/flow/save_keys.h"

namespace game {

void MainMenu_Music::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(MainMenu_Music)

void MainMenu_Music::onStart() {
  if (auto* source = entity().get<eng::AudioSource>()) source->setVolume(saveKeys::read(saveKeys::kMenuMusicVolume));
}

}  // namespace game
