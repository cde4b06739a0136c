#pragma once
// Where Grubbles come in. A SpawnPoint marks one place with its group (the
// room or door that opens it, 0 for the starting area) and floor; the
// SpawnPointManager (tagged "SpawnPointManager") holds the points not yet
// active and the active ones, which the spawner draws from.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class SpawnPoint : public eng::Component {
  GRUBBLES_COMPONENT_BODY(SpawnPoint)
  /// Floors a spawn point may stand on.
  static constexpr int kLowestFloor = -1, kHighestFloor = 4;
  /// Stands for a group the map data did not give.
  static constexpr int kNoGroup = -1;
  /// Group: the room or door that opens the point (0 = starting area). Map
  /// data must give it: a point without one is a load error.
  int spawnPointID = kNoGroup;
  /// Floor a Grubble made here starts on.
  int floor = 0;
  /// Kept from the map data; nothing reads it.
  bool remove = false;
  /// Dust particles played at each spawn (optional).
  eng::EntityRef dust;

  void playParticles();
  void onCreate() override;
};

class SpawnPointManager : public eng::Component {
  GRUBBLES_COMPONENT_BODY(SpawnPointManager)
  /// Every point not active yet.
  std::vector<eng::EntityRef> spawnPoints;
  /// The points in use, in the order they were opened.
  std::vector<eng::EntityRef> activeSpawnPoints;

  /// Moves every point of group `id` to the active list (in order); a group
  /// opened again adds nothing, and so does one with no points at all, with a
  /// warning the first time.
  void addActiveSpawnPoints(int id);
  /// Drops active points whose entity went away (or lost its SpawnPoint).
  void forgetGonePoints();
  const std::vector<eng::EntityRef>& getActiveSpawnPointsList() const { return activeSpawnPoints; }
  int activeCount() const { return static_cast<int>(activeSpawnPoints.size()); }

  void onCreate() override;
  void onStart() override;

 private:
  /// Groups already warned about having no points.
  std::vector<int> warnedEmptyGroups_;
};

}  // namespace game
