#pragma once
// A map object whose one use is to open a named minigame (the bookshelf, the
// arcade cabinet, the blackboard). Unlike an Interactable it opens while
// "Use" is held, and starts no interaction lock-out. The bookshelf and the
// arcade cabinet share one completion flag in the run save: once either is
// solved, neither comes back in that run.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class PlayerScript;

class MinigameObject : public eng::Component {
  GRUBBLES_COMPONENT_BODY(MinigameObject)
  /// The minigame opened (a panel name of the minigame host).
  std::string minigameName;
  /// Marker shown while this object is the player's interaction target.
  eng::EntityRef pointer;
  /// The player is inside the trigger area.
  bool inRange = false;

  void setInRange(bool on);

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  PlayerScript* playerScript() const;
  void setPointerShown(bool on);

  eng::EntityRef player_;
};

/// The trigger area of a MinigameObject, on a child entity: a collider tagged
/// "Player" entering or leaving puts the nearest parent's MinigameObject in or
/// out of range.
class MinigameObject_TriggerArea : public eng::Component {
  GRUBBLES_COMPONENT_BODY(MinigameObject_TriggerArea)
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerLeave(eng::Collider& other) override;
};

}  // namespace game
