#pragma once
// Inside of PhysicsWorld: the Box2D world and the records behind the handles.
// Only the physics sources include this (Box2D stays out of public headers).
#include <box2d/box2d.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/physics_world.h"

namespace eng {

// Box2D is tuned for objects of 0.1-10 m; the player is 0.3 units wide, so one
// unit is four metres. A power of two keeps positions exact both ways.
inline constexpr float kMetresPerUnit = 4.0f;

inline b2Vec2 toB2(Vec2 v) { return {v.x * kMetresPerUnit, v.y * kMetresPerUnit}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x / kMetresPerUnit, v.y / kMetresPerUnit}; }

struct BodyRecord {
  b2Body* body = nullptr;  // null while the slot is free
  std::uint32_t generation = 0;
  std::uint64_t owner = 0;
  float massOverride = 0;
  std::vector<ColliderId> colliders;
  std::optional<Vec2> moveTarget;
};

struct ColliderRecord {
  b2Fixture* fixture = nullptr;  // null while the slot is free
  std::uint32_t generation = 0;
  BodyId body;
  ColliderDef def;
};

// A query shape in Box2D metres: one of the two kinds, whichever `shape` points at.
struct QueryShape {
  b2PolygonShape polygon;
  b2CircleShape circle;
  const b2Shape* shape = nullptr;
};

struct PhysicsWorld::Impl : b2ContactFilter {
  using Pair = std::pair<ColliderId, ColliderId>;

  b2World world{b2Vec2(0, 0)};
  LayerTable layers;
  std::vector<BodyRecord> bodies;
  std::vector<std::uint32_t> freeBodies;
  std::vector<ColliderRecord> colliders;
  std::vector<std::uint32_t> freeColliders;

  // Overlaps and touches seen at the end of the last step, sorted.
  std::vector<Pair> triggerPairs;  // (trigger, other)
  std::vector<Pair> contactPairs;  // (a, b) with a < b
  // This step's pairs while they are gathered; swapped with the lists above,
  // so a step in the steady state allocates nothing.
  std::vector<Pair> pairsNow;
  std::vector<ColliderId> overlapScratch;
  // A body moved to a point for one step: its own velocity and damping, put back after it.
  struct HeldVelocity {
    b2Body* body;
    b2Vec2 velocity;
    float damping;
  };
  std::vector<HeldVelocity> heldScratch;
  StepStats stepStats;
  std::vector<b2Fixture*> candidateScratch;
  // Working space of the queries that fill a caller's buffer (kept apart from the step's).
  std::vector<b2Fixture*> queryScratch;
  std::vector<TriggerEvent> triggerEvents;
  std::vector<ContactEvent> contactEvents;
  // Leaves caused between steps by disabling or destroying; reported by the next step.
  std::vector<TriggerEvent> pendingLeaves;

  Impl() { world.SetContactFilter(this); }

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  BodyRecord* body(BodyId id);
  const BodyRecord* body(BodyId id) const;
  ColliderRecord* collider(ColliderId id);
  const ColliderRecord* collider(ColliderId id) const;
  ColliderId colliderId(b2Fixture* fixture) const;

  void createFixture(ColliderId id);
  void rebuildFixture(ColliderId id);
  void applyMass(BodyRecord& record);
  void refilter(ColliderRecord& record);
  // Forgets the collider's overlaps and touches, queueing Leaves for its trigger
  // pairs, so that they begin afresh if it comes back.
  void dropPairs(ColliderId id);
  void freeCollider(ColliderId id);

  bool accepts(const ColliderRecord& record, std::uint32_t layerMask, bool hitTriggers) const;
  // Colliders whose shape overlaps `shape` placed at `xf`, sorted by handle.
  std::vector<ColliderId> overlapping(const b2Shape& shape, const b2Transform& xf, std::uint32_t layerMask,
                                      bool hitTriggers, const b2Body* skipBody) const;
  // The same into `out` (cleared first), with `candidates` as working space.
  // With `skipStatic`, colliders on static bodies are left out before the
  // shape test (a static trigger never reports static neighbours).
  void overlapping(const b2Shape& shape, const b2Transform& xf, std::uint32_t layerMask, bool hitTriggers,
                   const b2Body* skipBody, std::vector<ColliderId>& out, std::vector<b2Fixture*>& candidates,
                   bool skipStatic = false) const;
  // Hits along a ray of `length` from `origin` towards the unit `dir`: only the
  // nearest one, or all of them in no particular order.
  std::vector<RayHit> castRay(Vec2 origin, Vec2 dir, float length, std::uint32_t layerMask, bool hitTriggers,
                              bool closestOnly) const;

  void collectTriggers();
  void collectContacts();
};

// The collider's shape in its body's frame, in metres.
void makeShape(const ColliderDef& def, QueryShape& out);

}  // namespace eng
