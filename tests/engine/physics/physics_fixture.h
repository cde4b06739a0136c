/*
 * Gives each physics test a new PhysicsWorld and short helpers to fill and inspect it. The helpers
 * build on each other: body makes a body, box and circle attach a collider to it, and staticBox
 * does both in one call. Event lookups read what the latest step reported, so a test steps first
 * and looks afterwards.
 */
#pragma once
// Tiny worlds for the physics tests: walls, movers and triggers in a few lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/physics/physics_world.h"

namespace eng::test {

inline constexpr float kStep = 0.02f;

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsWorld world;

  BodyId body(BodyType type, Vec2 position, std::uint64_t owner = 0) {
    BodyDef def;
    def.type = type;
    def.position = position;
    // Rotation is locked so that collisions cannot turn a body and shift the positions the tests
    // expect.
    def.fixedRotation = true;
    def.owner = owner;
    return world.createBody(def);
  }

  ColliderId box(BodyId b, Vec2 size, bool trigger = false, int layer = 0, std::uint64_t owner = 0) {
    ColliderDef def;
    def.size = size;
    def.isTrigger = trigger;
    def.layer = layer;
    def.owner = owner;
    return world.addCollider(b, def);
  }

  ColliderId circle(BodyId b, float radius, bool trigger = false, int layer = 0, std::uint64_t owner = 0) {
    ColliderDef def;
    def.shape = ColliderDef::Circle;
    def.radius = radius;
    def.isTrigger = trigger;
    def.layer = layer;
    def.owner = owner;
    return world.addCollider(b, def);
  }

  // A static box, e.g. a wall or a trigger area.
  ColliderId staticBox(Vec2 position, Vec2 size, bool trigger = false, int layer = 0, std::uint64_t owner = 0) {
    return box(body(BodyType::Static, position, owner), size, trigger, layer, owner);
  }

  // Events of the earlier steps are gone when this returns; only those of the last one can still
  // be read.
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.step(kStep);
  }

  // Trigger events of the last step for this pair, in order.
  std::vector<TriggerEvent::Kind> kinds(ColliderId trigger, ColliderId other) const {
    std::vector<TriggerEvent::Kind> out;
    for (const TriggerEvent& e : world.triggerEvents())
      if (e.trigger == trigger && e.other == other) out.push_back(e.kind);
    return out;
  }

  // Matches the pair in either order. The pointer refers to the world's own event, so use it
  // before the next step; it is null if the pair is not touching.
  const ContactEvent* contact(ColliderId x, ColliderId y) const {
    for (const ContactEvent& e : world.contactEvents())
      if ((e.a == x && e.b == y) || (e.a == y && e.b == x)) return &e;
    return nullptr;
  }
};

inline bool contains(const std::vector<ColliderId>& ids, ColliderId id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace eng::test
