#pragma once
// Earning achievements. Each is earned once across all games: its key is
// written as true in "PlayerData.es3", and from then on it counts as earned
// whenever the key exists. A new one shows the unlock banner
// (`AchievementHUD`) with its pop-up title; a second one close behind
// reuses the banner with the later title.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

namespace records {
/// Writes achievement `id` as earned. False for an id outside 1-30 or one
/// earned before, which changes nothing.
bool unlock(int id);
}  // namespace records

class Achievements : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Achievements)
  /// The unlock banner (an entity with an `AchievementHUD`); found in the scene when unset.
  eng::EntityRef achievementHud;
  /// Pop-up title of the last achievement earned.
  std::string achievementUnlockedName;

  /// Earns `id` and shows the banner; nothing for an unknown or earned id.
  void unlockAchievement(int id);
  /// Whether the player file holds `key` (an earned achievement).
  bool checkIfAchievementsUnlocked(const std::string& key) const;
};

}  // namespace game
