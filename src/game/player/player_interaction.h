#pragma once
// The one usable map entity the player reacts to. Every usable entity with the
// player in range asks each frame whether it is the target; the nearest wins,
// and a target that keeps asking refreshes its distance. A destroyed or
// switched-off target counts as none, so it never blocks the others.
#include "engine/scene/entity_ref.h"

namespace game {

struct PlayerInteraction {
  /// The entity the "Use" input acts on now, if any.
  eng::EntityRef target;
  /// The target's distance to the player when it last asked, world units (100: none).
  float targetDistance = 100;
  /// Play-timer value of the last interaction; nothing reacts for 0.15 s after it.
  float interactTimer = -10;

  /// Seconds after an interaction during which no entity is the target.
  static constexpr float kLockout = 0.15f;
  static constexpr float kNoDistance = 100;

  /// Whether `candidate`, `distance` from the player, is the target at play-timer `now`.
  bool isClosest(eng::Entity& candidate, float distance, float now);
  /// Clears the target when it is `candidate` (the player left its range).
  void release(const eng::Entity& candidate);
  /// The live target, or null when it is gone or switched off.
  eng::Entity* liveTarget() const;
};

}  // namespace game
