/*
 * Builds the continue prompt's question from a saved run and puts it into the label's text widget.
 */
#include "game/frontend/main_menu/main_menu_load_save_text.h"

#include "engine/scene/entity.h"
#include "engine/ui/ui_widgets.h"
#include "game/flow/save_keys.h"

namespace game {

void MainMenu_LoadSaveFileText::describe(eng::ClassBuilder& c) { c.field("label", &MainMenu_LoadSaveFileText::label); }
GRUBBLES_COMPONENT(MainMenu_LoadSaveFileText)

std::string continuePrompt(const ContinuableRun& run) {
  return "Load from save file? \nMap: " + run.mapName + ". Difficulty: " + run.difficulty +
         ". Round: " + std::to_string(run.round) + ".";
}

void MainMenu_LoadSaveFileText::showRun(const ContinuableRun& run) {
  eng::Entity* e = label.get();
  // The conditional keeps get from being called on a null entity; with no entity or no UIText,
  // nothing is written.
  if (auto* text = e ? e->get<eng::UIText>() : nullptr) text->setText(continuePrompt(run));
}

}  // namespace game
