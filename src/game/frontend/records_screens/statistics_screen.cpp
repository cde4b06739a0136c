/*
 * Gives the general page's button the focus when the component starts, and sets `entered` so that
 * a start with the flag already set leaves the focus alone.
 */
#include "game/frontend/records_screens/statistics_screen.h"

#include "engine/scene/entity.h"
#include "engine/ui/ui_selectable.h"

namespace game {

void StatisticsScreen::describe(eng::ClassBuilder& c) {
  c.field("generalButton", &StatisticsScreen::generalButton).field("entered", &StatisticsScreen::entered);
}
GRUBBLES_COMPONENT(StatisticsScreen)

void StatisticsScreen::onStart() {
  if (entered) return;
  entered = true;
  if (eng::Entity* e = generalButton.get())
    if (auto* button = e->get<eng::UISelectable>()) button->select();
}

}  // namespace game
