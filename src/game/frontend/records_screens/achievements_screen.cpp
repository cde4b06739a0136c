/*
 * Keeps three things in step: the focused button, the detail panel and the moving mouse. Each
 * frame runs a pending refresh first, then lets the mouse move the focus, and last compares the
 * focus with `shown_` to see whether the panel needs filling again.
 */
#include "game/frontend/records_screens/achievements_screen.h"

#include <string>

#include "engine/input/input_service.h"
#include "engine/scene/entity.h"
#include "engine/ui/ui_selectable.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_widgets.h"
#include "game/frontend/records_screens/achievement_button.h"
#include "game/records/achievement_table.h"

namespace game {

void AchievementsScreen::describe(eng::ClassBuilder& c) { c.field("countText", &AchievementsScreen::countText); }
GRUBBLES_COMPONENT(AchievementsScreen)

void AchievementsScreen::refresh() {
  int count = 0;
  AchievementButton* first = nullptr;
  buttons_.clear();
  for (AchievementButton* button : entity().getAllInChildren<AchievementButton>()) {
    // Kept as references; followMouse checks each one for null before it uses the button.
    buttons_.emplace_back(&button->entity());
    button->setInfo();
    if (button->unlocked) ++count;
    if (button->id == 1) first = button;
  }
  if (eng::Entity* e = countText.get())
    if (auto* text = e->get<eng::UIText>())
      text->setText(std::to_string(count) + " / " + std::to_string(records::achievementTable().size()) + " unlocked");
  // Forgotten first, so that if no button has id 1, onFrame still fills the panel from whichever
  // achievement holds the focus.
  shown_.reset();
  if (!first) return;
  if (auto* selectable = first->entity().get<eng::UISelectable>()) selectable->select();
  first->setDisplay();
  shown_ = eng::EntityRef(&first->entity());
}

void AchievementsScreen::followMouse() {
  const eng::Vec2 mouse = eng::input().mousePosition();
  // A still mouse changes nothing; otherwise the button under it would take the focus back after
  // every move by keyboard or gamepad.
  if (mouse == lastMouse_) return;
  lastMouse_ = mouse;
  for (const eng::EntityRef& ref : buttons_) {
    eng::Entity* e = ref.get();
    auto* selectable = e ? e->get<eng::UISelectable>() : nullptr;
    if (selectable && selectable->hovered() && !selectable->focused()) {
      e->get<AchievementButton>()->takeFocus();
      return;
    }
  }
}

void AchievementsScreen::onFrame() {
  // Run in the frame rather than on switching on, once every button has started.
  if (refreshPending_) {
    refreshPending_ = false;
    refresh();
    // Taking the position now makes followMouse see no movement in this frame, so the first
    // achievement keeps the focus that refresh has just given it.
    lastMouse_ = eng::input().mousePosition();
  }
  followMouse();
  eng::UISystem* ui = eng::UISystem::current();
  eng::UISelectable* focus = ui ? ui->focus() : nullptr;
  if (!focus || &focus->entity() == shown_.get()) return;
  if (auto* button = focus->entity().get<AchievementButton>()) {
    button->setDisplay();
    shown_ = eng::EntityRef(&focus->entity());
  }
}

}  // namespace game
