/*
 * Turns an achievement number into a saved flag and, when it is new, a banner. The free function
 * unlock does the saving and can be used without a component, while unlockAchievement adds the
 * banner on top and relies on unlock's result to stay quiet on repeats.
 */
#include "game/records/achievements.h"

#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/storage/saves_service.h"
#include "game/flow/save_files.h"
#include "game/records/achievement_hud.h"
#include "game/records/achievement_table.h"

namespace game {

bool records::unlock(int id) {
  const AchievementRow* row = achievementRow(id);
  if (!row || isUnlocked(*row)) return false;
  eng::saves().put(row->key, true, kPlayerDataFile);
  return true;
}

void Achievements::describe(eng::ClassBuilder& c) {
  c.field("achievementHud", &Achievements::achievementHud)
      .field("achievementUnlockedName", &Achievements::achievementUnlockedName)
      .operation("unlockAchievement", &Achievements::unlockAchievement);
}
GRUBBLES_COMPONENT(Achievements)

void Achievements::unlockAchievement(int id) {
  if (!records::unlock(id)) return;
  // The row cannot be null here, because unlock returns true only after finding it.
  achievementUnlockedName = records::achievementRow(id)->popup;
  if (!achievementHud)
    if (AchievementHUD* hud = world().first<AchievementHUD>()) achievementHud = eng::EntityRef(&hud->entity());
  if (eng::Entity* e = achievementHud.get())
    if (auto* hud = e->get<AchievementHUD>()) hud->setText(achievementUnlockedName);
}

bool Achievements::checkIfAchievementsUnlocked(const std::string& key) const {
  return eng::saves().keyExists(key, kPlayerDataFile);
}

}  // namespace game
