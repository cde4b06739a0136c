#pragma once
// One row of a score list (the game-over screen's, the main menu's): the
// round, kills, points and time of one place of a map and difficulty's
// table, read from the player file. The record a game just set shows in
// yellow.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class StatScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(StatScript)
  /// The table index the row shows, 0 (place 1) to 4.
  int place = 0;
  /// UIText labels of the four values.
  eng::EntityRef round, grubKilled, points, timeText;
  /// Written in all four labels of a place no game has filled yet (round 0);
  /// empty shows the zeros.
  std::string emptyText;
  /// Shown beside the record a game just set, so the row is told by a word
  /// and not by its colour alone; optional.
  eng::EntityRef recordMark;

  /// Shows the place of the game manager's map and difficulty.
  void adjust();
  /// Shows the place of the given map and difficulty.
  void adjust(const std::string& mapName, const std::string& difficulty);
  /// Colours the four values yellow and shows the record mark.
  void setAsRecord();

  void onCreate() override;
  void onStart() override;
};

}  // namespace game
