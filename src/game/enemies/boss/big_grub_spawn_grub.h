#pragma once
// The big boss's summoner: one minion at each of the first four spawn
// points, each with a puff of smoke, on the player's floor. Minions are not
// removable, so a later boss mode does not clear them.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class BigGrub_SpawnGrub : public eng::Component {
  GRUBBLES_COMPONENT_BODY(BigGrub_SpawnGrub)
  /// Minions come four at a time.
  static constexpr int kMinions = 4;
  /// Template of a minion; its health, speed and rewards are its own.
  std::string grubPrefab = "Grubble_Normal";
  /// Template of the puff shown where a minion appears ("" for none).
  std::string smoke;
  /// Where minions appear; the first four are used.
  std::vector<eng::EntityRef> spawnPoints;
  /// The player (whose floor the minions take); found by tag when unset.
  eng::EntityRef playerScript;

  /// Summons the minions (fewer when fewer spawn points are left).
  void spawnGrub();
};

}  // namespace game
