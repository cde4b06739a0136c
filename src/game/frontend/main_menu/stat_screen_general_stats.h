#pragma once
// The general statistics page of the menu: the lifetime counters of the
// player file, read again each time the page is shown.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class StatScreen_GeneralStats : public eng::Component {
  GRUBBLES_COMPONENT_BODY(StatScreen_GeneralStats)
  /// UIText labels of the six counters.
  eng::EntityRef playTimeText, gamesPlayedText, highestRoundText, grubKilledText, damageDealtText, pointsGainedText;

  /// Writes the counters into the labels.
  void refresh();

  void onStart() override { refresh(); }
  void onActivate() override { refresh(); }
};

}  // namespace game
