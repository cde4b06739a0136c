/*
 * Carries the run's state from scene to scene through a single instance that survives scene loads.
 * startMap and loadMainMenu reset that state before they load a scene, and in between onFrame
 * advances the timers. Pausing or quitting the application leads to save(), which gathers the
 * auto-save, flags, statistics and player data. The inMenu flag gates both timing and saving, so
 * the order in which it changes matters.
 */
#include "game/flow/game_manager.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/components/auto_save_manager.h"
#include "engine/core/log.h"
#include "game/common/names.h"
#include "game/flow/save_files.h"
#include "game/flow/save_keys.h"
#include "game/flow/save_restore.h"
#include "game/frontend/overlays/overlay_stack.h"
#include "game/frontend/overlays/time_scale_arbiter.h"
#include "game/player/player_script.h"
#include "game/records/statistics_manager.h"

namespace game {

using eng::engine;

GameManager* GameManager::gameManager = nullptr;

void GameManager::describe(eng::ClassBuilder& c) {
  c.field("inMenu", &GameManager::inMenu)
      .field("loadSave", &GameManager::loadSave)
      .field("canSave", &GameManager::canSave)
      .field("mapName", &GameManager::mapName)
      .field("difficulty", &GameManager::difficulty)
      .field("gameTimer", &GameManager::gameTimer)
      .field("round", &GameManager::round)
      .field("secondsTimer", &GameManager::secondsTimer)
      .saved({})
      .operation("startMap", &GameManager::startMap)
      .operation("reloadMap", &GameManager::reloadMap)
      .operation("loadMainMenu", &GameManager::loadMainMenu)
      .operation("save", &GameManager::save)
      .operation("savePlayerData", &GameManager::savePlayerData)
      .operation("load", &GameManager::load);
}
GRUBBLES_COMPONENT(GameManager)

GameManager* GameManager::Instance() {
  // Another component may ask before this one's onCreate has run, so the pointer is filled by a
  // search on first use.
  if (!gameManager) gameManager = engine().world.first<GameManager>();
  return gameManager;
}

void GameManager::onCreate() {
  if (gameManager && gameManager != this) {
    // A map placed its own manager for running on its own; the lasting one
    // stays, and this one does nothing more before it goes.
    duplicate_ = true;
    // The `duplicate_` flag keeps this object from timing or saving in any callback that still
    // reaches it before it is gone.
    world().destroy(&entity());
    return;
  }
  gameManager = this;
  // A new run of the application: no screen or effect has asked for a time scale yet.
  timeScales().clear();
  overlays().forgetFrames();
  gameTimer = 0;
  world().keepAcrossLoads(&entity());
}

void GameManager::onDestroy() {
  // A duplicate going away must leave the lasting manager registered.
  if (gameManager == this) gameManager = nullptr;
}

void GameManager::onFrame() {
  if (inMenu || duplicate_) return;
  gameTimer += engine().time.deltaTime();
  double clock = engine().time.gameClock();
  // Counts one second at most per frame, then measures from the current clock. With the last count
  // at 10.0, a frame at 11.2 adds 1 and the next count falls due at 12.2.
  if (clock - secondsTimer >= 1.0) {
    // The played-seconds statistic belongs to the statistics manager when the map has one.
    if (eng::Entity* stats = world().findWithComponent("StatisticsManager")) {
      // The field is found by name through the class description and raised by a read and a write;
      // without a "seconds" field nothing is counted.
      eng::Component* c = stats->getByClass("StatisticsManager");
      if (const eng::FieldInfo* f = c->componentClass().findField("seconds"))
        f->write(*c, f->read(*c, nullptr).get<int>() + 1, nullptr);
    }
    secondsTimer = static_cast<float>(clock);
  }
}

std::string GameManager::mapProblem(const std::string& name) {
  if (!isMapName(name)) return "no map named \"" + name + "\" (" + listNames(kMapNames) + ")";
  // Checked before leaving the current scene: a missing file would leave the
  // world empty, or stop the game from a menu button.
  if (!engine().sceneExists(name)) return "the map \"" + name + "\" is not built yet";
  return "";
}

void GameManager::startMap() {
  // A refused map returns before anything is changed, so the present scene and run carry on.
  if (std::string problem = mapProblem(mapName); !problem.empty()) {
    eng::logError(problem);
    return;
  }
  // A scale requested by a screen of the old scene, such as a pause, must not carry over into the
  // new map.
  timeScales().clear();
  inMenu = false;
  canSave = true;
  saveKeys::write(saveKeys::kMapName, mapName);
  gameTimer = 0;
  // Flags held for the previous run would otherwise be written into the new run's save.
  heldFlags_.clear();
  world().loadScene(mapName);
}

// Uses the current mapName and goes through the same checks and resets as a first start.
void GameManager::reloadMap() { startMap(); }

void GameManager::loadMainMenu() {
  timeScales().clear();
  // Written before the menu flag goes up, which would make it write nothing.
  savePlayerData();
  // From here on onFrame, savePlayerData and the pause and quit saves do nothing until startMap
  // lowers the flag.
  inMenu = true;
  gameTimer = 0;
  difficulty = "Normal";
  world().loadScene(kMainMenuScene);
}

void GameManager::save() {
  if (!canSave) return;
  // The batch lasts until the function returns, so it spans all the writes below, including those
  // of savePlayerData.
  auto batch = engine().saves->batch();
  if (eng::Entity* e = world().find(kAutoSaveManagerName))
    if (auto* manager = e->get<eng::AutoSaveManager>()) manager->saveAll();
  saveKeys::write(saveKeys::kActiveSave, true);
  saveKeys::write(saveKeys::kGameTimer, gameTimer);
  // The flags stay in the list after writing, so each later save of this run writes them again.
  for (const std::string& flag : heldFlags_) saveKeys::writeFlag(flag);
  if (StatisticsManager* stats = StatisticsManager::statsManager) {
    stats->save();
    stats->saveGlobalStats();
  }
  savePlayerData();
}

void GameManager::holdRunFlag(const std::string& key) {
  // Holding the same key twice leaves one entry.
  if (std::find(heldFlags_.begin(), heldFlags_.end(), key) == heldFlags_.end()) heldFlags_.push_back(key);
}

void GameManager::savePlayerData() {
  // Does not look at canSave, so loadMainMenu still stores level, experience, skill points and
  // traps when save() would refuse. Without a player in the scene nothing is written.
  if (inMenu) return;
  eng::Entity* playerEntity = world().findWithTag("Player");
  PlayerScript* player = playerEntity ? playerEntity->get<PlayerScript>() : nullptr;
  if (!player) return;
  auto batch = engine().saves->batch();
  saveKeys::write(saveKeys::kPlayerLvl, player->level);
  saveKeys::write(saveKeys::kPlayerXp, player->xp);
  saveKeys::write(saveKeys::kPlayerSkillPoints, player->skillPoints);
  saveKeys::write(saveKeys::kPlayerUnlockedTraps, player->unlockedTraps);
}

void GameManager::load() {
  // Restores at once, so the map's objects have to exist before this is called.
  restoreRun();
  loadSave = false;
  graphRescan_ = true;
}

void GameManager::onAppPause(bool paused) {
  // The call also comes on resuming, with `paused` false, and then nothing is saved.
  if (paused && !inMenu && !duplicate_) save();
}

void GameManager::onAppQuit() {
  if (!inMenu && !duplicate_) save();
}

}  // namespace game
