#pragma once
// A row of five level lights (UI images): the Up-A-Grade menu shows how many
// levels of an upgrade the weapon in hand has. setLights(n) lights the first
// n dots and darkens the rest of the first five.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class UpgradeDots : public eng::Component {
  GRUBBLES_COMPONENT_BODY(UpgradeDots)
  /// The dots, left to right, each with a UIImage; at least five.
  std::vector<eng::EntityRef> dotList;
  /// Sprites of a lit and a dark dot.
  std::string on = "upgrade_dot_on";
  std::string off = "upgrade_dot_off";

  /// Lights dots 0 .. n - 1 of the first five; n outside 0..5 reads as the nearest.
  void setLights(int lightsNumber);
  /// Dots lit now.
  int litCount() const;

  void onCreate() override;

 private:
  void show(std::size_t dot, const std::string& sprite);
};

}  // namespace game
