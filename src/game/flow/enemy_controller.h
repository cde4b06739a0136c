#pragma once
// The registry of live enemies (the entity tagged "Enemy Controller"): it
// makes a Grubble of a kind, and the round manager, traps and bosses use its
// list to count, speed up, lure or remove enemies. Enemies leave the list by
// the EnemyKilled and EnemyRemoved events, and a destroyed entity counts as
// gone whatever told it.
#include <array>
#include <string>
#include <vector>

#include "engine/core/event_bus.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class EnemyController : public eng::Component {
  GRUBBLES_COMPONENT_BODY(EnemyController)
  /// Kinds the spawner and the registry know: 0 normal .. 7 mini.
  static constexpr int kKinds = 8;

  /// Live enemies, in the order they were made.
  std::vector<eng::EntityRef> enemyList;
  /// Templates by kind: normal, red, slime, splitter, stone, gold, fast, mini.
  std::string Grubble_Normal = "Grubble_Normal";
  std::string Grub_Red = "Grub_Red";
  std::string Grub_Slime = "Grub_Slime";
  std::string Grub_Splitter = "Grub_Splitter";
  std::string Grub_Stone = "Grub_Stone";
  std::string Grub_Gold = "Grub_Gold";
  std::string Grub_Fast = "Grub_Fast";
  std::string Grub_Mini = "Grub_Mini";
  /// The enemy made last.
  eng::EntityRef spawnedGrub;
  /// The lure mine enemies chase now, or none.
  eng::EntityRef activeMine;

  /// The map's registry, or null outside a map.
  static EnemyController* Instance();

  /// Makes a Grubble of `kind` (0..7) at `position` with `hp` health, on
  /// `floor`, spawned in `round`; it is listed at once. Null for an unknown kind.
  eng::Entity* spawnGrub(int kind, float hp, eng::Vec2 position, int floor, int round);
  /// Lists an enemy (once).
  void addEnemy(eng::Entity* enemy);
  void removeEnemy(eng::Entity* enemy);
  /// Removes every listed enemy whose Grubble is removable (bosses stay).
  void RemoveAllEnemies();
  /// The first listed enemy becomes the round's last, fast one.
  void IncreaseLastGrubSpeed();
  /// Every live enemy (and every later one) chases `mine`; null for none.
  void setActiveMine(eng::Entity* mine);
  /// The active mine; a destroyed or switched-off one counts as none.
  eng::Entity* getActiveMine() const;
  /// Live enemies now.
  int count();
  /// The template of a kind.
  const std::string& templateOf(int kind) const;

  void onCreate() override;
  void onDestroy() override;

 private:
  /// Drops the references to enemies that are gone.
  void prune();
  eng::EventBus::Subscription killed_, removed_;
};

}  // namespace game
