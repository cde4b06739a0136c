/*
 * Runs doors bought with points or opened with a key, from load checks to removal. A
 * Door_TriggerBox turns the player's entering and leaving into setInRange; onFrame then asks
 * isTarget whether this door is the player's closest target before it looks at input and at the
 * price or key. Both kinds end in removeDoor, which records the door and activates its spawn group
 * before openDoor destroys the entity. removeLoadedDoor is the quiet path for a continued run and
 * may come before onStart, so it uses nothing that onStart looks up.
 */
#include "game/map/doors/door.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/components/sprite_animator.h"
#include "engine/components/text_label.h"
#include "engine/core/content_error.h"
#include "engine/scene/entity.h"
#include "game/common/names.h"
#include "game/flow/spawn_points.h"
#include "game/map/doors/door_manager.h"
#include "game/map/doors/doorway.h"
#include "game/map/interact/interactable.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"

namespace game {

using eng::engine;

namespace {
constexpr float kDoorOpenVolume = 0.4f;
const std::string kSpawnPointManagerTag = "SpawnPointManager";
}  // namespace

void Door::describe(eng::ClassBuilder& c) {
  // The removed flag is not in the saved list: an opened door is remembered by name in
  // DoorManager::removedDoorsList.
  c.field("doorCost", &Door::doorCost)
      .field("spawnPointID", &Door::spawnPointID)
      .field("triggerBox", &Door::triggerBox)
      .field("pointer", &Door::pointer)
      .field("removeDoorEffect", &Door::removeDoorEffect)
      .field("doorOpenSound", &Door::doorOpenSound)
      .field("openLook", &Door::openLook)
      .field("inRange", &Door::inRange)
      .field("removed", &Door::removed)
      .saved({"doorCost", "spawnPointID", "triggerBox", "pointer", "removeDoorEffect", "doorOpenSound"})
      .operation("setInRange", &Door::setInRange)
      .operation("removeDoor", &Door::removeDoor)
      .operation("removeLoadedDoor", &Door::removeLoadedDoor)
      .operation("labelText", &Door::labelText);
}
GRUBBLES_COMPONENT(Door)

void Door::checkSpawnGroup(const char* component) const {
  // Group 0 is valid; the check catches kNotSet (-1) and other negative values.
  if (spawnPointID < 0)
    throw eng::ContentError(objectName(entity(), component),
                            "spawnPointID is missing (the spawn-point group the door opens, 0 or more)");
}

void Door::onCreate() {
  const std::string where = objectName(entity(), "Door");
  if (doorCost < 0) throw eng::ContentError(where, "doorCost is missing (the door's price in points, 0 or more)");
  checkSpawnGroup("Door");
  checkDoorEffect(removeDoorEffect, where);
  SoundManager::checkClip(doorOpenSound, where);
}

void Door::onStart() {
  player_ = eng::EntityRef(world().findWithTag(tags::kPlayer));
  spawnPointManager_ = eng::EntityRef(world().findWithTag(kSpawnPointManagerTag));
  doorManager_ = entity().getInParent<DoorManager>();
  doorText_ = entity().getInChildren<eng::TextLabel>(true);
  // Placed and given its text first, then hidden until setInRange(true).
  if (doorText_) keepUpright(&doorText_->entity(), entity());
  keepUpright(pointer.get(), entity());
  // The price shows only while the player stands at the door.
  setLabel(labelText());
  if (doorText_) doorText_->setEnabled(false);
  setPointerShown(false);
  if (removed) {
    if (SpawnPointManager* points = spawnPoints()) points->addActiveSpawnPoints(spawnPointID);
    leaveInDoorway(openLook.get());
    world().destroy(&entity());
  }
}

std::string Door::labelText() const { return std::to_string(doorCost) + " points"; }

PlayerScript* Door::playerScript() const {
  eng::Entity* p = player_.get();
  return p ? p->get<PlayerScript>() : nullptr;
}

// The cached reference is still empty when removeLoadedDoor runs before onStart, so the manager is
// then looked up by tag.
SpawnPointManager* Door::spawnPoints() const {
  eng::Entity* e = spawnPointManager_.get();
  if (!e) e = engine().world.findWithTag(kSpawnPointManagerTag);
  return e ? e->get<SpawnPointManager>() : nullptr;
}

void Door::setLabel(const std::string& text) {
  if (doorText_) doorText_->setText(text);
}

// Does nothing for a hidden label or one that is not a direct child of the door. Example: for a
// box at y 2, 1 high, and a label 0.2 high, a player at y 2.6 is past 2.5 + 0.04, so the label
// goes below, centred at 2 - (0.06 + 0.1) = 1.84.
void Door::placeLabel() {
  eng::Entity* p = player_.get();
  if (!doorText_ || !doorText_->enabled() || !p || doorText_->entity().parent() != &entity()) return;
  const eng::Rect box = barrierBox(entity());
  labelSide_.follow(p->position().y, box.y + box.h / 2);
  doorText_->entity().setPosition(doorLabelPosition(box, doorText_->height, labelSide_.below()));
}

void Door::setPointerShown(bool on) {
  if (eng::Entity* p = pointer.get()) p->setActive(on);
}

// The player is asked only when the door is in range and not yet removed, so other doors never
// compete for the target. A true result also means playerScript() is not null, which both onFrame
// methods rely on.
bool Door::isTarget() {
  PlayerScript* player = playerScript();
  const bool target = inRange && !removed && player && player->checkClosestTarget(&entity());
  setPointerShown(target);
  return target;
}

void Door::onFrame() {
  // Done before the target test, so the label keeps clear of the player even while another object
  // is the target.
  placeLabel();
  if (!isTarget()) return;
  PlayerScript* player = playerScript();
  if (use_input::pressed(player) && player->checkIfEnoughPoints(doorCost)) {
    player->removePoints(doorCost);
    removeDoor();
  }
}

void Door::setInRange(bool on) {
  inRange = on;
  // Enabled before placeLabel, which skips a disabled label.
  if (doorText_) doorText_->setEnabled(on);
  if (on) {
    placeLabel();
    if (auto* anim = entity().getInChildren<eng::SpriteAnimator>()) anim->setTrigger("StartAnim");
    return;
  }
  setPointerShown(false);
  // Leaving gives up the target at once rather than waiting for the next onFrame.
  if (PlayerScript* player = playerScript()) player->releaseTarget(&entity());
}

void Door::removeDoor() {
  // Once: a second call in the same frame (a held key, two paths) does nothing.
  if (removed) return;
  if (PlayerScript* player = playerScript()) player->setInteractTimer();
  // From here on isTarget() is false, so the door can't be paid for again while it waits to be
  // destroyed.
  removed = true;
  if (!doorManager_) doorManager_ = entity().getInParent<DoorManager>();
  if (doorManager_) doorManager_->doorRemoved(entity());
  if (SpawnPointManager* points = spawnPoints()) points->addActiveSpawnPoints(spawnPointID);
  // Comes last because it destroys this entity; the manager needs the door's name before that.
  openDoor(entity(), removeDoorEffect, triggerBox.get(), openLook.get());
}

// Does not call doorRemoved: the name is already in the saved list and would be added a second
// time.
void Door::removeLoadedDoor() {
  removed = true;
  // Looked up here: the door may not have started yet.
  if (SpawnPointManager* points = spawnPoints()) points->addActiveSpawnPoints(spawnPointID);
  leaveInDoorway(openLook.get());
  world().destroy(&entity());
}

// --- KeyDoor -------------------------------------------------------------------

void KeyDoor::describe(eng::ClassBuilder& c) {
  Door::describe(c);
  c.inherits("Door")
      .field("requiredKeyName", &KeyDoor::requiredKeyName)
      .operation("checkIfPlayerHasKey", &KeyDoor::checkIfPlayerHasKey);
}
GRUBBLES_COMPONENT(KeyDoor)

void KeyDoor::onCreate() {
  const std::string where = objectName(entity(), "KeyDoor");
  if (requiredKeyName.empty())
    throw eng::ContentError(where, "requiredKeyName is missing (the name of the key that opens it)");
  checkSpawnGroup("KeyDoor");
  checkDoorEffect(removeDoorEffect, where);
  SoundManager::checkClip(doorOpenSound, where);
}

void KeyDoor::onStart() {
  // The base must run first: it finds doorText_ and writes the points text, which the next line
  // replaces.
  Door::onStart();
  setLabel(requiredKeyName + " Required!");
}

bool KeyDoor::checkIfPlayerHasKey() const {
  const PlayerScript* player = playerScript();
  return player && player->inventory.hasKey(requiredKeyName);
}

void KeyDoor::onFrame() {
  placeLabel();
  if (!isTarget()) return;
  if (!checkIfPlayerHasKey()) return;
  setLabel("Tap to open!");
  PlayerScript* player = playerScript();
  // Held, not pressed: walking up to it with "Use" down opens it.
  if (!use_input::held(player)) return;
  auto& keys = player->inventory.keyList;
  // Removes one entry, so a second key of the same name stays with the player. The key check above
  // must stay ahead of this line: erasing end() would be undefined.
  keys.erase(std::find(keys.begin(), keys.end(), requiredKeyName));
  if (SoundManager* sounds = SoundManager::Instance()) sounds->playSound(doorOpenSound, kDoorOpenVolume);
  removeDoor();
}

// --- Door_TriggerBox -------------------------------------------------------------

void Door_TriggerBox::describe(eng::ClassBuilder& c) { c.field("door", &Door_TriggerBox::door); }
GRUBBLES_COMPONENT(Door_TriggerBox)

Door* Door_TriggerBox::served() const {
  // A set reference wins outright: if its entity has no Door the result is null, and the parents
  // are not tried.
  if (eng::Entity* e = door.get()) return e->get<Door>();
  return entity().getInParent<Door>();
}

void Door_TriggerBox::onTriggerEnter(eng::Collider& other) {
  if (!other.entity().compareTag(tags::kPlayer)) return;
  if (Door* d = served()) d->setInRange(true);
}

void Door_TriggerBox::onTriggerLeave(eng::Collider& other) {
  if (!other.entity().compareTag(tags::kPlayer)) return;
  if (Door* d = served()) d->setInRange(false);
}

}  // namespace game
