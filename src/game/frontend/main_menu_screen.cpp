/*
 * Starts a new game by handing the chosen map and difficulty to the GameManager.
 */
#include "game/frontend/main_menu_screen.h"

#include "engine/storage/saves_service.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_files.h"

namespace game {

void MainMenuScreen::describe(eng::ClassBuilder& c) {
  c.field("mapName", &MainMenuScreen::mapName)
      .field("difficulty", &MainMenuScreen::difficulty)
      .operation("play", &MainMenuScreen::play);
}
GRUBBLES_COMPONENT(MainMenuScreen)

void MainMenuScreen::play() {
  GameManager* gm = GameManager::Instance();
  // Checked before the delete, so without a manager the old run save survives.
  if (!gm) return;
  auto& store = eng::saves();
  if (store.fileExists(kRunSaveFile)) store.deleteFile(kRunSaveFile);
  // startMap takes no arguments, so both choices must be set first.
  gm->mapName = mapName;
  gm->difficulty = difficulty;
  gm->startMap();
}

}  // namespace game
