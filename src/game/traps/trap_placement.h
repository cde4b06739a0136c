#pragma once
// The placement ghost of the crafting menu: a see-through picture of the trap
// being placed that follows the pointer (the mouse held, or the first touch,
// above the bottom fifth of the screen, which the placing buttons keep; or
// pushed by the gamepad's right stick, kept on the screen), even
// while the game stands still. It tests the trap's box at its place against
// every solid collider (walls, furniture, enemies, the player, and built
// traps, which are made solid for the while) and shows its warning border
// exactly while something is in the way.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics_ids.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class TrapPlacement : public eng::Component {
  GRUBBLES_COMPONENT_BODY(TrapPlacement)
  /// Template of the trap being placed.
  std::string activeTrap;
  /// Outline child shown while the ghost overlaps something.
  eng::EntityRef border;
  /// Template of the puff spawned on placement ("" for none).
  std::string smokePrefab;
  /// Something solid is in the way.
  bool colliding = false;
  /// The trap's box as the template gives it: full size and offset, world units (before scale).
  eng::Vec2 boxSize{0.32f, 0.32f};
  eng::Vec2 boxOffset;

  /// Takes the look and box of `templateName` and sits 0.75 above the player.
  void setTrap(const std::string& templateName);
  /// Builds the trap here with a puff; the built traps turn back into trigger areas.
  /// The new trap's entity, or null.
  eng::Entity* placeTrap();
  /// Tests the box here; shows the border exactly while colliding.
  void checkCollision();
  bool isColliding() const { return colliding; }
  /// Built traps that are not solid become trigger areas (true) or solid (false).
  void setAllTrapTriggerColliders(bool trigger);

  void onFrame() override;

 private:
  void followPointer();
  std::vector<eng::ColliderId> hits_;
};

}  // namespace game
