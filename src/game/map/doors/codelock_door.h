#pragma once
// The one door opened by a code: "Use" at it opens the "Codelock" minigame,
// and the minigame, solved, calls removeDoorMinigame(). It sits under a
// DoorManager (which records it) but is not tagged "Door": a continued run
// removes it through the "codelockDoorRemoved" flag, not the manager's list.
// It opens no spawn group.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class DoorManager;
class PlayerScript;

class CodelockDoor : public eng::Component {
  GRUBBLES_COMPONENT_BODY(CodelockDoor)
  /// Child whose CodelockDoorTriggerBox is the door's trigger area.
  eng::EntityRef triggerBox;
  /// Marker shown while this door is the player's interaction target.
  eng::EntityRef pointer;
  /// Template of the vanishing effect (RemoveDoorEffect).
  std::string removeDoorEffect = "RemoveDoorEffect";
  /// Clip played where the door opens.
  std::string doorOpenSound = "doorOpenSound";
  /// Child left standing in the doorway once the door is gone (its frame and threshold).
  eng::EntityRef openLook;
  /// The player is inside the trigger area.
  bool inRange = false;
  /// The door has been opened.
  bool removed = false;

  void setInRange(bool on);
  /// The code was entered: remembered in the run save, then the door opens.
  void removeDoorMinigame();
  /// Opens the door (once).
  virtual void removeDoor();

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  PlayerScript* playerScript() const;
  void setPointerShown(bool on);

  eng::EntityRef player_;
  DoorManager* doorManager_ = nullptr;
};

/// The code-lock door's trigger area: the player entering puts the door in
/// range, leaving takes it out.
class CodelockDoorTriggerBox : public eng::Component {
  GRUBBLES_COMPONENT_BODY(CodelockDoorTriggerBox)
  /// The door served (none: the nearest parent's).
  eng::EntityRef codelockDoor;

  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerLeave(eng::Collider& other) override;

 private:
  CodelockDoor* served() const;
};

}  // namespace game
