#pragma once
// The achievements screen: the thirty AchievementButtons, the detail panel
// they fill and a count of those unlocked. Each time it shows, the buttons
// read the player file again and the first achievement takes the focus and
// the panel; then the panel follows the focus as it moves. The mouse moved
// over a button takes the focus; one resting there as the screen opens does not.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class AchievementButton;

class AchievementsScreen : public eng::Component {
  GRUBBLES_COMPONENT_BODY(AchievementsScreen)
  /// UIText showing "7 / 30 unlocked".
  eng::EntityRef countText;

  void onActivate() override { refreshPending_ = true; }
  void onFrame() override;

 private:
  void refresh();
  /// A moved mouse hands the focus to the button under it.
  void followMouse();
  bool refreshPending_ = true;
  std::vector<eng::EntityRef> buttons_;
  eng::Vec2 lastMouse_;  ///< Window pixels, last frame.
  /// The button the detail panel shows.
  eng::EntityRef shown_;
};

}  // namespace game
