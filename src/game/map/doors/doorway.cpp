/*
 * Shared steps for taking a barrier out of the map: measure its solid box, spawn the effect,
 * detach what stays behind, destroy the entity and refresh the path graph. openDoor runs the whole
 * sequence for a door, while walls call spawnEffect and clearDoorway themselves.
 */
#include "game/map/doors/doorway.h"

#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/components/sprite_renderer.h"
#include "engine/core/content_error.h"
#include "engine/navigation/pathfinding_service.h"
#include "engine/scene/entity.h"
#include "game/map/doors/remove_door_effect.h"

namespace game {

using eng::engine;

namespace {
/// The collider that blocks walking: the first solid one on the barrier or below it.
eng::Collider* solidCollider(const eng::Entity& barrier) {
  // Triggers are skipped because a door's trigger area may be among its children and does not
  // block walking.
  for (eng::Collider* c : barrier.getAllInChildren<eng::Collider>())
    if (!c->isTrigger) return c;
  return nullptr;
}
}  // namespace

eng::Rect barrierBox(const eng::Entity& barrier) {
  if (const eng::Collider* solid = solidCollider(barrier)) return solid->bounds();
  return {barrier.position().x, barrier.position().y, 0, 0};
}

void clearDoorway(eng::Entity& barrier) {
  // Measured before the destroy call, which switches the colliders off.
  const eng::Rect box = barrierBox(barrier);
  // Destroying switches the colliders off at once, so the re-test below
  // already finds the doorway open.
  engine().world.destroy(&barrier);
  // A barrier with no solid collider gives an empty box, so there is no area to test again.
  if (box.w <= 0 || box.h <= 0) return;
  if (eng::PathfindingService* paths = eng::PathfindingService::active())
    paths->updateGraph({box.x + box.w / 2, box.y + box.h / 2}, {box.w, box.h});
}

void openDoor(eng::Entity& door, const std::string& effect, eng::Entity* triggerArea, eng::Entity* openLook) {
  // The effect takes its sprite from the door, so this comes before the door is destroyed.
  if (eng::Entity* e = spawnEffect(effect, door))
    if (auto* vanish = e->get<RemoveDoorEffect>()) vanish->setSprite(door.getInChildren<eng::SpriteRenderer>(), door);
  if (triggerArea) triggerArea->setActive(false);
  // Detached before clearDoorway, or it would go with its parent.
  leaveInDoorway(openLook);
  clearDoorway(door);
}

void checkDoorEffect(const std::string& name, const std::string& where) {
  if (!name.empty() && !engine().templates.contains(name))
    throw eng::ContentError(where, "no effect template named \"" + name + "\" (removeDoorEffect)");
}

void leaveInDoorway(eng::Entity* child) {
  if (child) child->setParent(nullptr, true);
}

eng::Entity* spawnEffect(const std::string& name, const eng::Entity& at) {
  if (name.empty() || !engine().templates.contains(name)) return nullptr;
  eng::SpawnOptions o;
  o.position = at.position();
  return engine().templates.spawn(engine().world, name, o);
}

void keepUpright(eng::Entity* child, const eng::Entity& door) {
  if (!child || child->parent() != &door) return;
  // The child's offset is turned into a height: one at local (0.3, 0.4) ends up 0.5 straight above
  // the door.
  child->setPosition(door.position() + eng::Vec2{0, child->localPosition().length()});
  child->setRotation(0);
}

std::string objectName(const eng::Entity& e, const char* component) { return e.name() + ": " + component; }

}  // namespace game
