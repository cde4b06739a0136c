#pragma once
// The doors that close off the rooms of a map. A points door (Door) opens
// when the player, standing at it as the interaction target, presses "Use"
// and can pay `doorCost`; a key door (KeyDoor) opens while "Use" is held by a
// player carrying a key named `requiredKeyName`, which it uses up. Opening
// activates the spawn-point group `spawnPointID` of the room behind, plays the
// vanishing effect, writes the door's name into its DoorManager's saved list,
// removes the door and re-tests the path graph over the doorway, so Grubbles
// walk through it at once. A continued run removes the saved doors again at
// start (removeLoadedDoor), with their spawn groups and no effect.
//
// Entity names of doors must be unique under their DoorManager: the restore
// matches the first door of a saved name.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "game/map/doors/door_label.h"

namespace eng {
class TextLabel;
}

namespace game {

class DoorManager;
class PlayerScript;
class SpawnPointManager;

class Door : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Door)
  /// Map value a door starts with until its map object gives the real one.
  static constexpr int kNotSet = -1;
  /// Price in points (map data; required for a points door).
  int doorCost = kNotSet;
  /// Spawn-point group opened with the door (map data; required).
  int spawnPointID = kNotSet;
  /// Child whose Door_TriggerBox is the door's trigger area.
  eng::EntityRef triggerBox;
  /// Marker shown while this door is the player's interaction target.
  eng::EntityRef pointer;
  /// Template of the vanishing effect (RemoveDoorEffect).
  std::string removeDoorEffect = "RemoveDoorEffect";
  /// Clip played as a key door opens.
  std::string doorOpenSound = "doorOpenSound";
  /// Child left standing in the doorway once the door is gone (its frame and threshold).
  eng::EntityRef openLook;
  /// The player is inside the trigger area.
  bool inRange = false;
  /// The door has been opened.
  bool removed = false;

  /// The player entered (true) or left (false) the trigger area.
  void setInRange(bool on);
  /// Opens the door (once): spawn group, effect, saved list, doorway.
  virtual void removeDoor();
  /// Removes a door already open in the continued run: spawn group only.
  void removeLoadedDoor();
  /// The text shown over the door ("1000 points", "Office Key Required!").
  std::string labelText() const;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 protected:
  /// The door is the player's interaction target this frame (shows the pointer).
  bool isTarget();
  PlayerScript* playerScript() const;
  void setLabel(const std::string& text);
  /// Keeps the shown label clear of the player (door_label.h).
  void placeLabel();
  /// Stops the load when the map gave no spawn group (`component` names the class in the message).
  void checkSpawnGroup(const char* component) const;

  /// The first TextLabel among the door's children, found at start.
  eng::TextLabel* doorText_ = nullptr;

 private:
  void setPointerShown(bool on);
  SpawnPointManager* spawnPoints() const;

  eng::EntityRef player_;
  DoorLabelSide labelSide_;
  eng::EntityRef spawnPointManager_;
  DoorManager* doorManager_ = nullptr;
};

class KeyDoor : public Door {
  GRUBBLES_COMPONENT_BODY(KeyDoor)
  /// Name of the key that opens it (map data; required).
  std::string requiredKeyName;

  /// The player carries the key.
  bool checkIfPlayerHasKey() const;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
};

/// The trigger area of a door, on its child `triggerBox`: a collider tagged
/// "Player" entering or leaving puts `door` (none: the nearest parent's) in
/// or out of range.
class Door_TriggerBox : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Door_TriggerBox)
  /// The door entity served (none: the nearest parent with a Door).
  eng::EntityRef door;

  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerLeave(eng::Collider& other) override;

 private:
  Door* served() const;
};

}  // namespace game
