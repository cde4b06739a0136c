/*
 * Shows one achievement in two places, on its own button and in a shared detail panel. setInfo
 * looks the row up by id and keeps the texts and the unlocked flag in the fields; setDisplay
 * copies those fields to the panel, so it shows whatever the last setInfo left there.
 */
#include "game/frontend/records_screens/achievement_button.h"

#include "engine/scene/entity.h"
#include "engine/ui/ui_selectable.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/component_of.h"
#include "game/records/achievement_table.h"

namespace game {

namespace {
constexpr eng::Color kUnlockedTint{1, 1, 1, 1};
constexpr eng::Color kLockedTint{1, 1, 1, 0.25f};

// Does nothing when the reference leads to no UIText, so a panel can go without some of its
// labels.
void write(const eng::EntityRef& ref, const std::string& text) {
  if (auto* t = componentOf<eng::UIText>(ref)) t->setText(text);
}
}  // namespace

void AchievementButton::describe(eng::ClassBuilder& c) {
  c.field("id", &AchievementButton::id)
      .field("displayIcon", &AchievementButton::displayIcon)
      .field("txtAchievementName", &AchievementButton::txtAchievementName)
      .field("txtDesc", &AchievementButton::txtDesc)
      .field("txtStatus", &AchievementButton::txtStatus)
      .field("achievementName", &AchievementButton::achievementName)
      .field("descriptionName", &AchievementButton::descriptionName)
      .field("unlocked", &AchievementButton::unlocked)
      .field("icon", &AchievementButton::icon)
      .field("lockMark", &AchievementButton::lockMark)
      .operation("setInfo", &AchievementButton::setInfo)
      .operation("setDisplay", &AchievementButton::setDisplay);
}
GRUBBLES_COMPONENT(AchievementButton)

void AchievementButton::setInfo() {
  // Cleared before the lookup because setInfo can run again on the same button: without a row, an
  // earlier true must not survive.
  unlocked = false;
  if (const records::AchievementRow* row = records::achievementRow(id)) {
    achievementName = row->title;
    descriptionName = row->description;
    unlocked = records::isUnlocked(*row);
  }
  if (auto* image = componentOf<eng::UIImage>(icon)) image->setColor(unlocked ? kUnlockedTint : kLockedTint);
  if (eng::Entity* mark = lockMark.get()) mark->setActive(!unlocked);
}

void AchievementButton::setDisplay() {
  if (auto* shown = componentOf<eng::UIImage>(displayIcon)) {
    // The panel borrows the button's own sprite. If the button has no icon image, the panel keeps
    // its previous sprite and only the tint changes.
    if (auto* own = componentOf<eng::UIImage>(icon)) shown->setSprite(own->sprite);
    shown->setColor(unlocked ? kUnlockedTint : kLockedTint);
  }
  write(txtAchievementName, achievementName);
  write(txtDesc, descriptionName);
  write(txtStatus, unlocked ? "Unlocked" : "Locked");
}

void AchievementButton::takeFocus() {
  // A button that cannot be used is not given the focus, but its details still fill the panel.
  if (auto* button = entity().get<eng::UISelectable>(); button && button->interactable) button->select();
  setDisplay();
}

}  // namespace game
