/*
 * Reads the run save and rejects it unless it is marked active and its names are known, then words
 * the question for it. Missing names fall back to House and Normal.
 */
#include "game/frontend/main_menu/saved_run.h"

#include <algorithm>

#include "engine/storage/save_store.h"
#include "game/common/names.h"
#include "game/flow/save_files.h"

namespace game {

std::optional<SavedRun> continuableRun(const eng::SaveStore& store) {
  if (!store.fileExists(kRunSaveFile) || !store.getBool(keys::kActiveSave, kRunSaveFile, false)) return std::nullopt;
  SavedRun run;
  run.mapName = store.getString(keys::kMapName, kRunSaveFile, "House");
  run.difficulty = store.getString(keys::kDifficulty, kRunSaveFile, "Normal");
  // Text from a file becomes a scene name: only the game's own maps load.
  if (!isMapName(run.mapName) || !isDifficulty(run.difficulty)) return std::nullopt;
  // Rounds start at 1: a stored 0 or -3 is raised to 1, while 7 stays 7.
  run.round = std::max(1, store.getInt(keys::kRound, kRunSaveFile, 1));
  return run;
}

std::string continuePrompt(const SavedRun& run) {
  return "Load from save file? \nMap: " + run.mapName + ". Difficulty: " + run.difficulty +
         ". Round: " + std::to_string(run.round) + ".";
}

}  // namespace game
