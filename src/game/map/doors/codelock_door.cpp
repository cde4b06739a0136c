/*
 * Runs a door that opens through a minigame. The trigger box records whether the player is in
 * range; each frame the door combines that with the player's choice of closest target, shows its
 * pointer and starts the minigame on a use press. removeDoorMinigame stores the removal and then
 * calls removeDoor, which opens the doorway. The `removed` flag guards both, so the door opens
 * once.
 */
#include "game/map/doors/codelock_door.h"

#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/scene/entity.h"
#include "game/common/names.h"
#include "game/flow/save_keys.h"
#include "game/map/doors/door_manager.h"
#include "game/map/doors/doorway.h"
#include "game/map/interact/interactable.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"

namespace game {

using eng::engine;

namespace {
constexpr float kDoorOpenVolume = 0.4f;
}  // namespace

void CodelockDoor::describe(eng::ClassBuilder& c) {
  c.field("triggerBox", &CodelockDoor::triggerBox)
      .field("pointer", &CodelockDoor::pointer)
      .field("removeDoorEffect", &CodelockDoor::removeDoorEffect)
      .field("doorOpenSound", &CodelockDoor::doorOpenSound)
      .field("openLook", &CodelockDoor::openLook)
      .field("inRange", &CodelockDoor::inRange)
      .field("removed", &CodelockDoor::removed)
      .saved({})
      .operation("setInRange", &CodelockDoor::setInRange)
      .operation("removeDoorMinigame", &CodelockDoor::removeDoorMinigame)
      .operation("removeDoor", &CodelockDoor::removeDoor);
}
GRUBBLES_COMPONENT(CodelockDoor)

void CodelockDoor::onCreate() {
  const std::string where = objectName(entity(), "CodelockDoor");
  // Both names are checked as the door is created, not when it opens, with the door's own name
  // passed along for the message.
  checkDoorEffect(removeDoorEffect, where);
  SoundManager::checkClip(doorOpenSound, where);
}

void CodelockDoor::onStart() {
  player_ = eng::EntityRef(world().findWithTag(tags::kPlayer));
  doorManager_ = entity().getInParent<DoorManager>();
  keepUpright(pointer.get(), entity());
  setPointerShown(false);
  // A door that starts out removed goes straight to its open look, without the sound, the effect
  // or the call to the door manager.
  if (removed) {
    leaveInDoorway(openLook.get());
    world().destroy(&entity());
  }
}

PlayerScript* CodelockDoor::playerScript() const {
  eng::Entity* p = player_.get();
  return p ? p->get<PlayerScript>() : nullptr;
}

void CodelockDoor::setPointerShown(bool on) {
  if (eng::Entity* p = pointer.get()) p->setActive(on);
}

void CodelockDoor::onFrame() {
  PlayerScript* player = playerScript();
  // The order matters: the player is asked about this door only while it is in range, not yet
  // removed and there is a player to ask.
  const bool target = inRange && !removed && player && player->checkClosestTarget(&entity());
  setPointerShown(target);
  if (!target || !use_input::pressed(player)) return;
  player->startMinigame("Codelock");
  player->setInteractTimer();
}

// Entering only needs the flag, but leaving also cleans up at once: the pointer is hidden and the
// player lets go of this door as a target.
void CodelockDoor::setInRange(bool on) {
  inRange = on;
  if (on) return;
  setPointerShown(false);
  if (PlayerScript* player = playerScript()) player->releaseTarget(&entity());
}

void CodelockDoor::removeDoorMinigame() {
  if (removed) return;
  // Only this path writes the key; calling removeDoor directly opens the door without storing it.
  saveKeys::write(saveKeys::kCodelockDoorRemoved, true);
  removeDoor();
}

void CodelockDoor::removeDoor() {
  if (removed) return;
  if (PlayerScript* player = playerScript()) player->setInteractTimer();
  // Set before the calls below, so that one leading back into removeDoor returns at once.
  removed = true;
  // Looked up again for the case where the door is removed before onStart has filled this in.
  if (!doorManager_) doorManager_ = entity().getInParent<DoorManager>();
  if (doorManager_) doorManager_->doorRemoved(entity());
  if (SoundManager* sounds = SoundManager::Instance())
    sounds->playSound(doorOpenSound, kDoorOpenVolume, entity().position());
  // Comes last because the manager and the sound above still use the door's entity and position.
  openDoor(entity(), removeDoorEffect, triggerBox.get(), openLook.get());
}

void CodelockDoorTriggerBox::describe(eng::ClassBuilder& c) {
  c.field("codelockDoor", &CodelockDoorTriggerBox::codelockDoor);
}
GRUBBLES_COMPONENT(CodelockDoorTriggerBox)

CodelockDoor* CodelockDoorTriggerBox::served() const {
  // A door set by reference wins over the parents: if that entity has no CodelockDoor the result
  // is null, and the parents are not searched.
  if (eng::Entity* e = codelockDoor.get()) return e->get<CodelockDoor>();
  return entity().getInParent<CodelockDoor>();
}

void CodelockDoorTriggerBox::onTriggerEnter(eng::Collider& other) {
  if (!other.entity().compareTag(tags::kPlayer)) return;
  // Entering only sets the flag; the door's frame step does the rest.
  if (CodelockDoor* d = served()) d->inRange = true;
}

void CodelockDoorTriggerBox::onTriggerLeave(eng::Collider& other) {
  if (!other.entity().compareTag(tags::kPlayer)) return;
  // Goes through setInRange instead of the bare flag, because leaving must also hide the pointer
  // and release the target.
  if (CodelockDoor* d = served()) d->setInRange(false);
}

}  // namespace game
