#pragma once
// Keys lying on the map, and the HUD's key icon. The player walking onto a
// key takes it into `keyList` (the same name may be carried more than once),
// with its name floating over the player and a glow; a key door of that name
// uses one up. A key is found once per saved run: its "<keyName>pickedUp"
// flag goes into the run save with the player's keys at the next save.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "game/flow/save_keys.h"

namespace game {

class KeyScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(KeyScript)
  /// The key's name ("Office Key", "Basement Key"; map data, required).
  std::string keyName;
  /// Template of the glow played where the key lay.
  std::string particles = "KeyGlow";
  /// Colour of the glow.
  eng::Color particleColors{1, 0.85f, 0.3f, 1};
  /// Clip played on pick-up.
  std::string sndPickUp = "sndPickUp";

  /// The run-save flag of a key of that name.
  static std::string pickedUpKey(const std::string& keyName) { return saveKeys::keyOf(saveKeys::kPickedUp, keyName); }

  void onCreate() override;
  void onStart() override;
  void onTriggerEnter(eng::Collider& other) override;

 private:
  bool taken_ = false;
};

/// The HUD's key icon: shown while the player carries a key, with "x2", "x3"
/// beside it for more than one.
class KeyIconScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(KeyIconScript)
  /// The UIText showing the count.
  eng::EntityRef quantityText;

  void onStart() override;
  void onFrame() override;

 private:
  eng::EntityRef player_;
};

}  // namespace game
