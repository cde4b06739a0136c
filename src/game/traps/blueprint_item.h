#pragma once
// A trap blueprint lying on a map. Walking onto it unlocks its trap kind for
// good: the name joins the player's unlocked list and the player data is
// saved at once, "<trap> unlocked" floats over the player, a blue glow and
// the pick-up sound play and the blueprint is gone. A blueprint of a trap the
// player already has removes itself when the map starts.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace game {

class BlueprintItem : public eng::Component {
  GRUBBLES_COMPONENT_BODY(BlueprintItem)
  /// The trap kind it unlocks, as a page of the crafting menu names it (map data, required).
  std::string trapName;
  /// Template of the glow played where the blueprint lay.
  std::string particles = "BlueprintGlow";
  /// Colour of the glow.
  eng::Color particleColors{0.35f, 0.65f, 1, 1};
  /// Number of trap kinds: unlocking this many earns the achievement for finding them all.
  int trapAmount = 6;
  /// Clip played on pick-up.
  std::string sndPickUp = "sndPickUp";

  /// The text floated over the player on pick-up.
  static std::string unlockText(const std::string& trapName) { return trapName + " unlocked"; }

  void onCreate() override;
  void onStart() override;
  void onTriggerEnter(eng::Collider& other) override;

 private:
  bool taken_ = false;
};

}  // namespace game
