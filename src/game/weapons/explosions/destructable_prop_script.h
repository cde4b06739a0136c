#pragma once
// A breakable prop (a crate, a vase): it breaks when the player, an enemy or
// an explosion touches it, when shot, or when struck. The break plays the
// particle effect on the prop's parent, which lingers 2 s for it; the prop
// itself goes at once.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class DestructablePropScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(DestructablePropScript)
  /// Entity with the break particle system (usually the parent).
  eng::EntityRef particles_destroy;
  /// Break sound (a clip name).
  std::string breakSound = "propBreak";

  /// Breaks the prop; later calls do nothing.
  void destroy();
  bool isBroken() const { return broken_; }

  void onCreate() override;
  void onContactBegin(const eng::Contact& contact) override;

 private:
  bool broken_ = false;
};

}  // namespace game
