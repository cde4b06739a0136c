#pragma once
// The continue prompt's question: the saved run's map, difficulty and round.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

struct ContinuableRun;

/// "Load from save file? \nMap: House. Difficulty: Hard. Round: 7." (a line break after the question).
std::string continuePrompt(const ContinuableRun& run);

class MainMenu_LoadSaveFileText : public eng::Component {
  GRUBBLES_COMPONENT_BODY(MainMenu_LoadSaveFileText)
  /// UIText entity the question goes into.
  eng::EntityRef label;

  /// Words the question for this run.
  void showRun(const ContinuableRun& run);
};

}  // namespace game
