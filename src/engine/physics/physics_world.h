#pragma once
// The game's 2D physics: a top-down world without gravity, stepped at a fixed
// rate by the game. Units are the game's world units (y up, angles in degrees
// counter-clockwise); the scale Box2D prefers is applied inside.
//
// All calls are made between steps (the world never calls out during one), so
// game code may create, change and destroy anything while it handles events.
// Calls with a stale or null handle do nothing and getters return defaults.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics_defs.h"
#include "engine/physics/physics_events.h"
#include "engine/physics/physics_ids.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_queries.h"

namespace eng {

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- Layers -------------------------------------------------------------
  void setLayerName(int layer, std::string name);
  int layerIndex(std::string_view name) const;
  std::uint32_t layerMask(const std::vector<std::string>& names) const;
  /// Whether colliders on layers a and b push and trigger each other (default: yes).
  void setLayersCollide(int a, int b, bool collide);

  // --- Bodies -------------------------------------------------------------
  BodyId createBody(const BodyDef& def);
  /// Destroys the body and its colliders; overlaps they were in end with Leave next step.
  void destroyBody(BodyId body);
  bool isValid(BodyId body) const;
  void setEnabled(BodyId body, bool enabled);
  std::uint64_t owner(BodyId body) const;
  BodyType type(BodyId body) const;

  Vec2 position(BodyId body) const;
  float angle(BodyId body) const;
  /// Teleports; contacts are found from the new place.
  void setTransform(BodyId body, Vec2 position, float angle);
  Vec2 velocity(BodyId body) const;
  void setVelocity(BodyId body, Vec2 velocity);
  /// A force (mass units x world units / s²) acting through the next step: velocity changes by F·dt/m.
  void addForce(BodyId body, Vec2 force);
  /// An instant velocity change of impulse/m.
  void addImpulse(BodyId body, Vec2 impulse);
  /// The body travels to `target` during the next step in a straight line, stopped
  /// by what it hits if dynamic; its velocity is given back afterwards. At most
  /// 0.5 units per step (Box2D's speed limit of 25 units/s).
  void movePosition(BodyId body, Vec2 target);
  void setFixedRotation(BodyId body, bool fixed);
  float mass(BodyId body) const;
  /// Overrides the mass (> 0) or goes back to density-based mass (0).
  void setMass(BodyId body, float mass);

  // --- Colliders ----------------------------------------------------------
  ColliderId addCollider(BodyId body, const ColliderDef& def);
  void removeCollider(ColliderId collider);
  bool isValid(ColliderId collider) const;
  void setColliderEnabled(ColliderId collider, bool enabled);
  void setTrigger(ColliderId collider, bool isTrigger);
  void setOffset(ColliderId collider, Vec2 offset);
  void setSize(ColliderId collider, Vec2 size);
  void setRadius(ColliderId collider, float radius);
  /// World-space box around the collider as it is now.
  Bounds bounds(ColliderId collider) const;
  std::uint64_t colliderOwner(ColliderId collider) const;
  BodyId colliderBody(ColliderId collider) const;
  int layer(ColliderId collider) const;
  const std::vector<ColliderId>& colliders(BodyId body) const;

  // --- Stepping and events ------------------------------------------------
  /// Advances one fixed step (the game uses 0.02 s) and replaces the events below.
  void step(float dt);
  /// Profiling figures for the benchmarks, never read by the game.
  struct StepStats {
    std::uint64_t steps = 0;  ///< Steps taken.
    double seconds = 0;       ///< Processor seconds of the stepping thread spent in them.
  };
  const StepStats& stepStats() const;
  const std::vector<TriggerEvent>& triggerEvents() const;
  /// The Leaves that disabling or destroying has queued for the next step and
  /// that name `collider` on either side; the handle may already be stale.
  std::vector<TriggerEvent> pendingLeaves(ColliderId collider) const;
  /// One event per touching pair of solid colliders and step; as with any
  /// collision, at least one of the two bodies must be dynamic.
  const std::vector<ContactEvent>& contactEvents() const;

  // --- Queries ------------------------------------------------------------
  // Queries only see enabled colliders on enabled bodies whose layer is in the
  // mask, and trigger colliders only with hitTriggers. Colliders touching the
  // query shape count as overlapping. A ray that starts inside a collider does
  // not hit that collider.
  std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float length, std::uint32_t layerMask = kAllLayers,
                                bool hitTriggers = true) const;
  /// Every hit along the ray, nearest first.
  std::vector<RayHit> raycastAll(Vec2 origin, Vec2 direction, float length, std::uint32_t layerMask = kAllLayers,
                                 bool hitTriggers = true) const;
  std::vector<ColliderId> overlapPoint(Vec2 point, std::uint32_t layerMask = kAllLayers, bool hitTriggers = true) const;
  /// `size` is the full width and height, `angle` in degrees.
  std::vector<ColliderId> overlapBox(Vec2 center, Vec2 size, float angle, std::uint32_t layerMask = kAllLayers,
                                     bool hitTriggers = true) const;
  /// The same into `out` (cleared first), so a caller asking every frame keeps one buffer.
  void overlapBox(Vec2 center, Vec2 size, float angle, std::vector<ColliderId>& out,
                  std::uint32_t layerMask = kAllLayers, bool hitTriggers = true) const;
  std::vector<ColliderId> overlapCircle(Vec2 center, float radius, std::uint32_t layerMask = kAllLayers,
                                        bool hitTriggers = true) const;
  /// Colliders overlapping the given collider's shape, leaving out those on its own body.
  std::vector<ColliderId> overlapCollider(ColliderId collider, std::uint32_t layerMask = kAllLayers,
                                          bool hitTriggers = true) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
