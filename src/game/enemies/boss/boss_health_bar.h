#pragma once
// The boss's bar on the HUD: its name and a fill that follows its health.
// The round manager shows it in boss mode and hides it after.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class BossHealthBar : public eng::Component {
  GRUBBLES_COMPONENT_BODY(BossHealthBar)
  /// The label that shows the boss's name (carries a UIText).
  eng::EntityRef bossNameText;
  /// The bar's fill (carries a UIImage).
  eng::EntityRef healthBarFill;

  void setBossNameText(const std::string& name);
  /// Health left as a fraction of full, clamped to 0..1.
  void setHealthBarFill(float fraction);
};

}  // namespace game
