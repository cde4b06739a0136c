#pragma once
// Physics on entities. A Rigidbody2D owns a physics body at its entity;
// colliders on the entity or its children join the nearest body above them.
// A collider with no body above it gets a static body of its own (walls,
// furniture, trigger areas).
#include <string>

#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class Rigidbody2D : public Component {
  GRUBBLES_COMPONENT_BODY(Rigidbody2D)
  /// "dynamic", "kinematic" or "static".
  std::string bodyType = "dynamic";
  bool fixedRotation = true;
  /// Kilograms; 0 takes the mass from the colliders' density.
  float mass = 1;
  float linearDamping = 0;
  /// Continuous collision for fast movers (arrows, rockets).
  bool bullet = false;

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  void addForce(Vec2 force);
  void addImpulse(Vec2 impulse);
  /// Arrives at `target` at the end of the next fixed step, colliding on the way.
  void movePosition(Vec2 target);
  /// The body, made on first use.
  BodyId body();

  void onCreate() override;
  void onActivate() override;
  void onDeactivate() override;
  void onDestroy() override;

 private:
  friend class PhysicsBridge;
  BodyId body_;
  unsigned syncedVersion_ = ~0u;
};

class Collider : public Component {
 public:
  bool isTrigger = false;
  /// Offset of the shape from the entity, world units.
  Vec2 offset;
  /// Physics layer name (assets/project.json).
  std::string layer = "Default";

  /// The world box around the shape (x, y = bottom-left).
  Rect bounds() const;
  ColliderId id() const { return id_; }
  /// The rigid body this collider moves with, if any.
  Rigidbody2D* attachedRigidbody() const;
  void setTrigger(bool trigger);

  void onCreate() override;
  void onActivate() override;
  void onDeactivate() override;
  void onDestroy() override;

  /// The collider behind a physics id, or null when it is gone.
  static Collider* fromId(ColliderId id);

 protected:
  static void describeCollider(ClassBuilder& c);
  virtual ColliderDef shape() const = 0;

 private:
  friend class PhysicsBridge;
  void attach();
  void detach();
  ColliderId id_;
  BodyId ownBody_;
  unsigned syncedVersion_ = ~0u;
};

class BoxCollider2D : public Collider {
  GRUBBLES_COMPONENT_BODY(BoxCollider2D)
  /// Full width and height, world units.
  Vec2 size{0.32f, 0.32f};
  void setSize(Vec2 s);

 protected:
  ColliderDef shape() const override;
};

class CircleCollider2D : public Collider {
  GRUBBLES_COMPONENT_BODY(CircleCollider2D)
  /// World units.
  float radius = 0.16f;
  void setRadius(float r);

 protected:
  ColliderDef shape() const override;
};

// Keeps bodies and entities in step around each fixed step and hands the
// step's trigger and contact events to the components of both entities.
class PhysicsBridge {
 public:
  static void beforeStep();
  static void afterStep();
};

}  // namespace eng
