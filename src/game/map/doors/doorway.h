#pragma once
// What every barrier does as it goes (a bought door, a key door, the
// code-lock door, a blown-up wall): the entity is removed, and the path
// graph over the place it stood is tested again, so Grubbles walk through the
// opening at once.
#include <string>

#include "engine/core/math.h"

namespace eng {
class Entity;
}

namespace game {

/// The world box of the barrier's first solid collider (on it or below it);
/// an empty box at its position when it has none.
eng::Rect barrierBox(const eng::Entity& barrier);

/// Destroys `barrier` (at the end of the frame; its colliders stop blocking
/// now) and updates the path graph over the bounds of its solid collider.
void clearDoorway(eng::Entity& barrier);

/// Leaves a door's child (its open look: frame and threshold) standing in
/// the doorway when the door goes.
void leaveInDoorway(eng::Entity* child);

/// How a door goes, whatever opened it: the vanishing effect `effect` drawn
/// with the door's sprite, its trigger area off, its open look left in the
/// doorway, then clearDoorway.
void openDoor(eng::Entity& door, const std::string& effect, eng::Entity* triggerArea, eng::Entity* openLook);

/// Stops the load when `name` (a door's removeDoorEffect) is set but no
/// template of that name is loaded; `where` names the map object.
void checkDoorEffect(const std::string& name, const std::string& where);

/// Spawns the effect template `name` at `at` (world units), if it is loaded.
eng::Entity* spawnEffect(const std::string& name, const eng::Entity& at);

/// Turns a door's label or pointer child upright over the door, at the same
/// distance from it, whichever way the door itself is turned.
void keepUpright(eng::Entity* child, const eng::Entity& door);

/// "<entity name>: <Component>", for load errors naming the map object.
std::string objectName(const eng::Entity& e, const char* component);

}  // namespace game
