#pragma once
// The base of the map's usable objects (machines, generators, fuse boxes,
// pick-up items, teleporters, trap doors, weapon boxes). A trigger area on a
// child (TriggerArea_InRange) tells it when the player comes near; while the
// player is near, the object asks the player every frame whether it is the
// one interaction target (the nearest that asks wins), shows its pointer
// while it is, and on a "Use" press (or the on-screen interact button) calls
// `interact()` and starts the player's short interaction lock-out.
//
// A usable object derives from it and overrides `interact`:
//
//   class House_Laptop : public Interactable {
//     GRUBBLES_COMPONENT_BODY(House_Laptop)
//     void interact() override;         // what "Use" does
//   };
//   void House_Laptop::describe(eng::ClassBuilder& c) {
//     Interactable::describe(c);
//     c.inherits("Interactable").field(...);
//   }
//
// An override of onStart or onFrame runs the base's first.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class PlayerScript;

class Interactable : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Interactable)
  /// Marker shown while this object is the player's interaction target.
  eng::EntityRef pointer;
  /// Label entity (a TextLabel, optionally a SpriteAnimator with the trigger
  /// "StartAnim") shown while the player is near; may be absent.
  eng::EntityRef doorText;
  /// The player is inside the trigger area.
  bool inRange = false;
  /// Entering the area shows `doorText`.
  bool showText = true;
  /// The pointer shows while this is the target.
  bool showPointer = true;
  /// While false the object ignores the player entirely.
  bool interactable = true;

  /// What "Use" does; the base does nothing.
  virtual void interact() {}
  /// The player entered (true) or left (false) the trigger area.
  void setInRange(bool on);

  void onStart() override;
  void onFrame() override;

 protected:
  /// The map's player, or null when it is gone.
  PlayerScript* playerScript() const;
  /// "Use" went down this frame, or the on-screen interact button was pressed.
  bool usePressed() const;
  void setPointerShown(bool on);

 private:
  eng::EntityRef player_;
};

/// The trigger area of an Interactable, on a child entity: a collider tagged
/// "Player" entering puts `interactObj` in range, leaving takes it out.
class TriggerArea_InRange : public eng::Component {
  GRUBBLES_COMPONENT_BODY(TriggerArea_InRange)
  /// The entity whose Interactable this area serves (none: the nearest parent's).
  eng::EntityRef interactObj;

  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerLeave(eng::Collider& other) override;

 private:
  Interactable* served() const;
};

/// Input shared by every usable map object; nothing is heard while a screen stops the game or
/// once the player is dead.
namespace use_input {
/// The "Use" button went down this frame, or `player` had its on-screen interact button pressed.
bool pressed(const PlayerScript* player);
/// The "Use" button is held, or the on-screen interact button was pressed.
bool held(const PlayerScript* player);
}  // namespace use_input

}  // namespace game
