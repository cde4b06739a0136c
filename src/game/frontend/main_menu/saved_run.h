#pragma once
// The run the main menu can continue: one that was saved ("activeSave") and
// names one of the four maps and difficulties. Anything else in the run save
// (a scene that is no map, an unknown difficulty) offers no continue.
#include <optional>
#include <string>

namespace eng {
class SaveStore;
}

namespace game {

struct SavedRun {
  std::string mapName;
  std::string difficulty;
  int round = 1;
};

/// The continuable run in the run-save file, if there is one.
std::optional<SavedRun> continuableRun(const eng::SaveStore& store);

/// "Load from save file? \nMap: House. Difficulty: Hard. Round: 7." (a line break after the question).
std::string continuePrompt(const SavedRun& run);

}  // namespace game
