#pragma once
// An explosive barrel: shot, hit by a blast, struck by a melee weapon or
// flattened by the big boss, it explodes once, and its explosion counts as the
// player's. Barrels are traps (placed, worn and removed like any trap) that
// add only the explosion; leaving play is announced with TrapRemoved so the
// trap registry can drop them.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace game {

class ExplosiveBarrelScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(ExplosiveBarrelScript)
  /// Template of the explosion it makes.
  std::string explosion = "Explosion";

  /// Explodes at the barrel's position and removes the barrel; later calls do nothing.
  void explode();
  bool hasExploded() const { return exploded_; }

  void onActivate() override { exploded_ = false; }
  void onContactBegin(const eng::Contact& contact) override;

 private:
  bool exploded_ = false;
};

}  // namespace game
