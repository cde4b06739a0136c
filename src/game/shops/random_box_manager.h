#pragma once
// The random box group, on the entity tagged "RandomBoxManager": its direct
// children that carry a WeaponBoxScript, in child order. Exactly one of them is
// switched on at a time; after every fifth random purchase at it the random
// box moves to another box of the group, drawn on the gameplay stream. The
// choice is kept in the run save ("randomBoxSet", "activatedRandomBox",
// "randomBought"), so a continued run finds the random box where it was.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class WeaponBoxScript;

class RandomBoxManager : public eng::Component {
  GRUBBLES_COMPONENT_BODY(RandomBoxManager)
  /// A fresh run starts with the box at `activatedRandomBox`; false: a drawn one.
  bool useDefaultRandomBox = true;
  /// The group: the direct children with a WeaponBoxScript, in child order (collected at start).
  std::vector<eng::EntityRef> randomBoxes;
  /// Index into randomBoxes of the box switched on.
  int activatedRandomBox = 0;
  /// The group has been set up.
  bool init = false;

  /// Moves the random box to another box of the group (the same one in a
  /// group of one) and keeps the choice in the run save.
  void activateRandomBox();
  void disableAllRandomBoxes();
  /// The box switched on now, or null.
  WeaponBoxScript* activeBox() const;
  int boxCount() const { return static_cast<int>(randomBoxes.size()); }

  void onStart() override;

 private:
  void collectBoxes();
  /// Switches the box at `index` on and every other off.
  void switchOnOnly(int index);
  WeaponBoxScript* boxAt(int index) const;
};

}  // namespace game
