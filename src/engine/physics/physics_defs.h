#pragma once
// Descriptions of bodies and colliders to create. All lengths are world units,
// angles degrees counter-clockwise, masses in the game's mass units.
#include <cstdint>

#include "engine/core/math.h"

namespace eng {

enum class BodyType {
  Static,     ///< Never moves (walls).
  Kinematic,  ///< Moved by velocity or movePosition only; pushes dynamic bodies, is never pushed.
  Dynamic,    ///< Moved by forces and contacts.
};

struct BodyDef {
  BodyType type = BodyType::Dynamic;
  Vec2 position;               ///< World units.
  float angle = 0;             ///< Degrees counter-clockwise.
  bool fixedRotation = false;  ///< Contacts never turn the body.
  float linearDamping = 0;     ///< Velocity loss per second (Box2D-style damping).
  float mass = 0;              ///< Mass units; 0 = from the colliders' density and area.
  bool bullet = false;         ///< Continuous collision against moving bodies as well as static ones.
  bool enabled = true;         ///< A disabled body neither moves, collides nor triggers.
  std::uint64_t owner = 0;     ///< The game's entity id for this body.
};

struct ColliderDef {
  enum Shape { Box, Circle };

  Shape shape = Box;
  Vec2 offset;              ///< Centre relative to the body, in the body's frame (world units).
  Vec2 size{1, 1};          ///< Box full width and height (world units).
  float radius = 0.5f;      ///< Circle radius (world units).
  float angle = 0;          ///< Box rotation relative to the body (degrees).
  bool isTrigger = false;   ///< Overlaps are reported but nothing is pushed.
  int layer = 0;            ///< Collision layer, 0..31.
  float density = 1;        ///< Mass units per square world unit.
  float friction = 0;       ///< Coulomb friction coefficient.
  float restitution = 0;    ///< Bounciness, 0..1.
  bool enabled = true;      ///< A disabled collider neither collides, triggers nor is found by queries.
  std::uint64_t owner = 0;  ///< The entity the collider belongs to (may be a child of the body's entity).
};

}  // namespace eng
