#pragma once
// Floating text over the player ("+25 scrap metal!", an item's name, later a
// power-up's): it rises a little and fades, then removes `parentObject`, the
// world-space entity the text was spawned in.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

/// On an entity with a TextLabel.
class PowerUpNameText : public eng::Component {
  GRUBBLES_COMPONENT_BODY(PowerUpNameText)
  /// The entity destroyed when the text has faded (none: this entity).
  eng::EntityRef parentObject;
  /// Seconds the text shows, play time.
  float lifetime = 1.5f;
  /// World units the text rises over its lifetime.
  float rise = 0.35f;

  /// Shows `text` followed by "!".
  void setPowerUpName(const std::string& text);

  void onStart() override;
  void onFrame() override;

 private:
  float age_ = 0;  ///< Seconds shown so far, scaled time.
  float startY_ = 0;
};

}  // namespace game
