#pragma once
// The statistics menu: buttons to the general page, the high scores and the
// achievements, each opened as its own screen so going back returns here.
// The first time it shows, the keyboard and gamepad focus starts on the
// general page's button.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class StatisticsScreen : public eng::Component {
  GRUBBLES_COMPONENT_BODY(StatisticsScreen)
  /// The general page's button (a UIButton), focused the first time.
  eng::EntityRef generalButton;
  /// The menu has been shown once.
  bool entered = false;

  void onStart() override;
};

}  // namespace game
