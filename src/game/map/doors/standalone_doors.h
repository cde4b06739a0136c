#pragma once
// A simpler family of doors that stands apart from the DoorManager and the
// interaction target and saves nothing: each opens while "Use" is held (or,
// on a phone, when a touch lands on the door itself) by a player inside its
// own trigger area, the entity named "Player". DoorScript takes points,
// KeyDoorScript a key; both open their spawn group and the doorway. The
// labels may live on the door (`doorText`) or apart, in DoorCostTextScript
// and DoorKeyTextScript.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class PlayerScript;

/// What both stand-alone doors share: the area, pointer, label and touch.
class StandaloneDoor : public eng::Component {
  GRUBBLES_COMPONENT_BODY(StandaloneDoor)
  /// Map value a door starts with until its map object gives the real one.
  static constexpr int kNotSet = -1;
  /// Spawn-point group opened with the door (map data; required).
  int spawnPointID = kNotSet;
  /// Marker shown while the player is in range.
  eng::EntityRef pointer;
  /// Label entity (a TextLabel) shown while the player is in range; may be absent.
  eng::EntityRef doorText;
  /// The player is inside the trigger area.
  bool inRange = false;

  bool getInRange() const { return inRange; }
  /// On a phone: a touch began this frame on the door's box.
  bool checkIfTouched() const;

  void onStart() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerLeave(eng::Collider& other) override;

 protected:
  PlayerScript* playerScript() const;
  void setLabel(const std::string& text);
  void setLabelShown(bool on);
  /// "Use" held or the door touched.
  bool opening() const;
  /// Spawn group and doorway; the door is gone.
  void open();
  void checkSpawnGroup(const char* component) const;
  /// What entering the area adds (the label's animation, the key text).
  virtual void entered() {}

 private:
  eng::EntityRef player_;
};

class DoorScript : public StandaloneDoor {
  GRUBBLES_COMPONENT_BODY(DoorScript)
  /// Price in points (map data; required).
  int doorCost = kNotSet;
  /// The door has been opened.
  bool removed = false;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 protected:
  void entered() override;
};

class KeyDoorScript : public StandaloneDoor {
  GRUBBLES_COMPONENT_BODY(KeyDoorScript)
  /// Name of the key that opens it (map data; required).
  std::string requiredKeyName;

  bool checkIfPlayerHasKey() const;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 protected:
  void entered() override;
};

/// A price label apart from its DoorScript: "<doorCost> points", drawn only
/// while the player is at the door.
class DoorCostTextScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(DoorCostTextScript)
  /// The door entity (with a DoorScript).
  eng::EntityRef door;
  /// The door's price, taken at start.
  int doorCost = 0;

  void onStart() override;
  void onFrame() override;
};

/// A key label apart from its KeyDoorScript: "<key> Required!", then
/// "Press E to open!" once the player carries the key; drawn only while the
/// player is at the door.
class DoorKeyTextScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(DoorKeyTextScript)
  /// The door entity (with a KeyDoorScript).
  eng::EntityRef door;
  /// The door's key, taken at start.
  std::string doorRequiredKeyName;

  void onStart() override;
  void onFrame() override;
};

}  // namespace game
