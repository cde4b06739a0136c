#include "engine/components/physics_body.h"

#include <unordered_map>
#include <vector>

#include "engine/content/project_service.h"
#include "engine/physics/physics_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world_service.h"

namespace eng {

namespace {

std::unordered_map<std::uint64_t, Collider*>& colliders() {
  static std::unordered_map<std::uint64_t, Collider*> map;
  return map;
}

// Every created Rigidbody2D, so the bridge need not search the world each step.
std::vector<Rigidbody2D*>& rigidbodies() {
  static std::vector<Rigidbody2D*> list;
  return list;
}

BodyType bodyTypeOf(const std::string& name) {
  if (name == "static") return BodyType::Static;
  if (name == "kinematic") return BodyType::Kinematic;
  return BodyType::Dynamic;
}

}  // namespace

// --- Rigidbody2D ------------------------------------------------------------

void Rigidbody2D::describe(ClassBuilder& c) {
  c.field("bodyType", &Rigidbody2D::bodyType)
      .field("fixedRotation", &Rigidbody2D::fixedRotation)
      .field("mass", &Rigidbody2D::mass)
      .field("linearDamping", &Rigidbody2D::linearDamping)
      .field("bullet", &Rigidbody2D::bullet);
}
GRUBBLES_COMPONENT(Rigidbody2D)

BodyId Rigidbody2D::body() {
  if (body_.isNull()) {
    BodyDef def;
    def.type = bodyTypeOf(bodyType);
    def.position = entity().position();
    def.angle = entity().rotation();
    def.fixedRotation = fixedRotation;
    def.linearDamping = linearDamping;
    def.mass = mass;
    def.bullet = bullet;
    def.enabled = isActiveAndEnabled();
    def.owner = entity().id().value;
    body_ = physics().createBody(def);
    syncedVersion_ = entity().transformVersion();
  }
  return body_;
}

void Rigidbody2D::onCreate() {
  body();
  rigidbodies().push_back(this);
}
void Rigidbody2D::onActivate() { physics().setEnabled(body(), true); }
void Rigidbody2D::onDeactivate() {
  if (!body_.isNull()) physics().setEnabled(body_, false);
}
void Rigidbody2D::onDestroy() {
  std::erase(rigidbodies(), this);
  if (!body_.isNull()) physics().destroyBody(body_);
  body_ = {};
}

Vec2 Rigidbody2D::velocity() const { return !body_.isNull() ? physics().velocity(body_) : Vec2{}; }
void Rigidbody2D::setVelocity(Vec2 v) { physics().setVelocity(body(), v); }
void Rigidbody2D::addForce(Vec2 force) { physics().addForce(body(), force); }
void Rigidbody2D::addImpulse(Vec2 impulse) { physics().addImpulse(body(), impulse); }
void Rigidbody2D::movePosition(Vec2 target) { physics().movePosition(body(), target); }

// --- Trigger and contact delivery -------------------------------------------

namespace {

// Each side hears about the other; a collider on a child also tells the
// entity that carries the body.
template <class F>
void deliver(Collider& self, F&& call) {
  Entity& e = self.entity();
  for (auto& comp : e.components())
    if (comp->isActiveAndEnabled()) call(*comp);
  if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->entity() != &e)
    for (auto& comp : rb->entity().components())
      if (comp->isActiveAndEnabled()) call(*comp);
}

void sendTrigger(TriggerEvent::Kind kind, Collider& self, Collider& with) {
  deliver(self, [&](Component& c) {
    if (kind == TriggerEvent::Enter) c.onTriggerEnter(with);
    else if (kind == TriggerEvent::Stay) c.onTriggerStay(with);
    else c.onTriggerLeave(with);
  });
}

// The world reports a destroyed collider's last Leaves at the next step, when
// the collider has been freed with its entity; so those still overlapping it
// hear them now, while there is a collider to name. The step's own copies are
// then dropped, as their collider no longer resolves.
void sendLeavesOfGone(Collider& gone, const std::vector<TriggerEvent>& leaves) {
  for (const TriggerEvent& ev : leaves) {
    if (ev.other == gone.id()) {
      if (Collider* trigger = Collider::fromId(ev.trigger)) sendTrigger(TriggerEvent::Leave, *trigger, gone);
    } else if (Collider* other = Collider::fromId(ev.other); other && !other->isTrigger) {
      // A surviving trigger hears through its own event of the pair.
      sendTrigger(TriggerEvent::Leave, *other, gone);
    }
  }
}

}  // namespace

// --- Collider ---------------------------------------------------------------

void Collider::describeCollider(ClassBuilder& c) {
  c.field("isTrigger", &Collider::isTrigger)
      .field("offset", &Collider::offset)
      .field("layer", &Collider::layer)
      .operation("setTrigger", &Collider::setTrigger);
}

Collider* Collider::fromId(ColliderId id) {
  auto it = colliders().find(id.key());
  return it == colliders().end() ? nullptr : it->second;
}

Rigidbody2D* Collider::attachedRigidbody() const { return entity().getInParent<Rigidbody2D>(); }

void Collider::attach() {
  PhysicsWorld& physics = eng::physics();
  ColliderDef def = shape();
  def.isTrigger = isTrigger;
  def.owner = entity().id().value;
  def.enabled = isActiveAndEnabled();
  def.layer = project().physicsLayerFor(layer, entity().name());
  BodyId body;
  if (Rigidbody2D* rb = attachedRigidbody()) {
    body = rb->body();
    // The shape sits where this entity sits on the body's entity.
    Entity& owner = rb->entity();
    Vec2 local = rotate(entity().position() - owner.position(), -owner.rotation());
    def.offset = local + rotate(offset, entity().rotation() - owner.rotation());
    def.angle += entity().rotation() - owner.rotation();
  } else {
    BodyDef bd;
    bd.type = BodyType::Static;
    bd.position = entity().position();
    bd.angle = entity().rotation();
    bd.owner = entity().id().value;
    bd.enabled = true;
    ownBody_ = physics.createBody(bd);
    syncedVersion_ = entity().transformVersion();
    body = ownBody_;
    def.offset = offset;
  }
  id_ = physics.addCollider(body, def);
  colliders()[id_.key()] = this;
}

void Collider::detach() {
  PhysicsWorld& physics = eng::physics();
  if (!id_.isNull()) {
    colliders().erase(id_.key());
    if (physics.isValid(id_)) physics.removeCollider(id_);
  }
  if (!ownBody_.isNull()) physics.destroyBody(ownBody_);
  // The body may have gone first and taken the collider along; its Leaves wait all the same.
  if (!id_.isNull()) sendLeavesOfGone(*this, physics.pendingLeaves(id_));
  id_ = {};
  ownBody_ = {};
}

void Collider::setTrigger(bool trigger) {
  isTrigger = trigger;
  if (!id_.isNull()) physics().setTrigger(id_, trigger);
}

Rect Collider::bounds() const {
  if (id_.isNull()) return {};
  Bounds b = physics().bounds(id_);
  return {b.min.x, b.min.y, b.max.x - b.min.x, b.max.y - b.min.y};
}

void Collider::onCreate() { attach(); }
void Collider::onActivate() {
  if (!id_.isNull()) physics().setColliderEnabled(id_, true);
}
void Collider::onDeactivate() {
  if (!id_.isNull()) physics().setColliderEnabled(id_, false);
}
void Collider::onDestroy() { detach(); }

void BoxCollider2D::describe(ClassBuilder& c) {
  describeCollider(c);
  c.field("size", &BoxCollider2D::size).operation("setSize", &BoxCollider2D::setSize);
}
GRUBBLES_COMPONENT(BoxCollider2D)

ColliderDef BoxCollider2D::shape() const {
  ColliderDef def;
  def.shape = ColliderDef::Box;
  Vec2 s = entity().lossyScale();
  def.size = {size.x * std::abs(s.x), size.y * std::abs(s.y)};
  return def;
}

// Resized in place: the collider keeps its id, so overlaps carry on without a
// false leave and enter.
void BoxCollider2D::setSize(Vec2 s) {
  size = s;
  if (!id().isNull()) physics().setSize(id(), shape().size);
}

void CircleCollider2D::describe(ClassBuilder& c) {
  describeCollider(c);
  c.field("radius", &CircleCollider2D::radius).operation("setRadius", &CircleCollider2D::setRadius);
}
GRUBBLES_COMPONENT(CircleCollider2D)

ColliderDef CircleCollider2D::shape() const {
  ColliderDef def;
  def.shape = ColliderDef::Circle;
  Vec2 s = entity().lossyScale();
  def.radius = radius * std::max(std::abs(s.x), std::abs(s.y));
  return def;
}

void CircleCollider2D::setRadius(float r) {
  radius = r;
  if (!id().isNull()) physics().setRadius(id(), shape().radius);
}

// --- Bridge -----------------------------------------------------------------

void PhysicsBridge::beforeStep() {
  PhysicsWorld& physics = eng::physics();
  // Game code moved these entities by hand (teleports, stairs): move their bodies.
  for (Rigidbody2D* rb : rigidbodies()) {
    if (!rb->isActiveAndEnabled() || rb->syncedVersion_ == rb->entity().transformVersion()) continue;
    physics.setTransform(rb->body_, rb->entity().position(), rb->entity().rotation());
    rb->syncedVersion_ = rb->entity().transformVersion();
  }
  for (const auto& [key, c] : colliders()) {
    if (c->ownBody_.isNull() || !c->isActiveAndEnabled() || c->syncedVersion_ == c->entity().transformVersion())
      continue;
    physics.setTransform(c->ownBody_, c->entity().position(), c->entity().rotation());
    c->syncedVersion_ = c->entity().transformVersion();
  }
}

void PhysicsBridge::afterStep() {
  PhysicsWorld& physics = eng::physics();
  for (Rigidbody2D* rb : rigidbodies()) {
    if (!rb->isActiveAndEnabled() || physics.type(rb->body_) == BodyType::Static) continue;
    rb->entity().setPosition(physics.position(rb->body_));
    if (!rb->fixedRotation) rb->entity().setRotation(physics.angle(rb->body_));
    rb->syncedVersion_ = rb->entity().transformVersion();
  }

  // Only a step replaces the event lists and handlers cannot step the world,
  // so the lists stay put while handlers change bodies and colliders.
  for (const TriggerEvent& ev : physics.triggerEvents()) {
    Collider* trigger = Collider::fromId(ev.trigger);
    Collider* other = Collider::fromId(ev.other);
    if (!trigger || !other) continue;  // a destroyed side sent its Leaves as it went
    sendTrigger(ev.kind, *trigger, *other);
    // When both are triggers the world reports both directions itself.
    if (!other->isTrigger) sendTrigger(ev.kind, *other, *trigger);
  }
  // A bare collider (a tile layer's wall boxes) has no component to hear the
  // contact, but the side that has one still hears it, with the bare one's entity.
  auto ownerOf = [&](ColliderId id, Collider* c) -> Entity* {
    if (c) return &c->entity();
    return physics.isValid(id) ? eng::world().resolve(EntityId{physics.colliderOwner(id)}) : nullptr;
  };
  for (const ContactEvent& ev : physics.contactEvents()) {
    Collider* a = Collider::fromId(ev.a);
    Collider* b = Collider::fromId(ev.b);
    if (!a && !b) continue;
    Entity* ea = ownerOf(ev.a, a);
    Entity* eb = ownerOf(ev.b, b);
    if (!ea || !eb) continue;  // one side went during this step
    const Contact ca{b, eb, ev.points, ev.normal};
    const Contact cb{a, ea, ev.points, -ev.normal};
    if (a)
      deliver(*a, [&](Component& c) { ev.kind == ContactEvent::Begin ? c.onContactBegin(ca) : c.onContactStay(ca); });
    if (b)
      deliver(*b, [&](Component& c) { ev.kind == ContactEvent::Begin ? c.onContactBegin(cb) : c.onContactStay(cb); });
  }
}

}  // namespace eng
