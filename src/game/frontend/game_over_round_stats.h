#pragma once
// The game-over summary of the game just played: the round reached, the
// Grubbles killed, the player's points and the play time (hours:minutes:seconds),
// each into its text label when the summary starts (the game-over screen opens).
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class GameOverRoundStats : public eng::Component {
  GRUBBLES_COMPONENT_BODY(GameOverRoundStats)
  /// UIText labels.
  eng::EntityRef roundText;
  eng::EntityRef grubKilledText;
  eng::EntityRef pointsText;
  eng::EntityRef timeText;
  /// The map's RoundManager; found by class when unset.
  eng::EntityRef roundManager;

  void onStart() override;
};

}  // namespace game
