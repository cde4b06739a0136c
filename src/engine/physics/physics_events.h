#pragma once
// What one fixed step reports: trigger overlaps and touching solid colliders.
#include <cstdint>

#include "engine/core/contact_points.h"

#include "engine/core/math.h"
#include "engine/physics/physics_ids.h"

namespace eng {

struct TriggerEvent {
  enum Kind {
    Enter,  ///< The overlap began this step.
    Stay,   ///< The overlap goes on (every step after its Enter).
    Leave,  ///< The overlap ended, or a collider or body was disabled or destroyed.
  };

  Kind kind = Enter;
  ColliderId trigger;  ///< The trigger collider.
  ColliderId other;    ///< What overlaps it (itself a trigger or solid).
  // Owners are copied in because a Leave can name colliders that are already gone.
  std::uint64_t triggerOwner = 0;  ///< Owner of `trigger`.
  std::uint64_t otherOwner = 0;    ///< Owner of `other`.
};

struct ContactEvent {
  enum Kind {
    Begin,  ///< The two solid colliders started touching this step.
    Stay,   ///< They still touch (every step after Begin).
  };

  Kind kind = Begin;
  ColliderId a;          ///< One collider of the pair (the one with the smaller handle).
  ColliderId b;          ///< The other collider.
  ContactPoints points;  ///< Contact points, world units (one or two).
  Vec2 normal;           ///< Unit normal pointing from a to b.
};

}  // namespace eng
