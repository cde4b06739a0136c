// PhysicsWorld: colliders, their Box2D fixtures and the collision filter.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world_limits.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_impl.h"

namespace eng {

namespace {

// Box2D cannot take shapes without area; a thousandth of a unit across stands in for zero.
constexpr float kMinExtent = 0.0005f;

// A NaN or a size beyond the world would trip Box2D's assertions and end the
// game, so shapes keep between the smallest extent and the world's size.
float extent(float v) { return std::isfinite(v) ? std::clamp(v, kMinExtent, kWorldBound) : kMinExtent; }

// Halves the full size, then clamps each axis on its own: size {1, 0} gives {0.5, 0.0005}, a box
// 0.001 high. A negative size ends at the minimum as well.
Vec2 halfExtents(const ColliderDef& def) { return {extent(def.size.x * 0.5f), extent(def.size.y * 0.5f)}; }

float circleRadius(const ColliderDef& def) { return extent(def.radius); }

// An offset that positionProblem objects to is replaced by zero, which puts the shape on the
// body's origin.
Vec2 shapeOffset(const ColliderDef& def) { return positionProblem(def.offset).empty() ? def.offset : Vec2{}; }

float shapeAngle(const ColliderDef& def) { return rotationProblem(def.angle).empty() ? def.angle : 0.0f; }

}  // namespace

// Builds the shape inside `out` and points out.shape at the member just filled, so `out` must
// outlive every use of that pointer. Fixtures and overlap queries both come through here and so
// get the same clamping and scaling to metres.
void makeShape(const ColliderDef& def, QueryShape& out) {
  if (def.shape == ColliderDef::Circle) {
    out.circle.m_p = toB2(shapeOffset(def));
    out.circle.m_radius = circleRadius(def) * kMetresPerUnit;
    out.shape = &out.circle;
  } else {
    Vec2 h = halfExtents(def) * kMetresPerUnit;
    out.polygon.SetAsBox(h.x, h.y, toB2(shapeOffset(def)), shapeAngle(def) * kDegToRad);
    out.shape = &out.polygon;
  }
}

// --- Records -----------------------------------------------------------------

ColliderRecord* PhysicsWorld::Impl::collider(ColliderId id) {
  // The null handle's index is UINT32_MAX, so this range check turns it away too.
  if (id.index >= colliders.size()) return nullptr;
  ColliderRecord& r = colliders[id.index];
  // A freed slot has no fixture, and a reused one has a higher generation, so an old handle gets
  // null in both cases.
  return r.fixture && r.generation == id.generation ? &r : nullptr;
}

const ColliderRecord* PhysicsWorld::Impl::collider(ColliderId id) const {
  return const_cast<Impl*>(this)->collider(id);
}

// The fixture carries only its slot index, put there by createFixture; the generation is read from
// the record, so the handle returned is the slot's current one.
ColliderId PhysicsWorld::Impl::colliderId(b2Fixture* fixture) const {
  auto index = static_cast<std::uint32_t>(fixture->GetUserData().pointer);
  return {index, colliders[index].generation};
}

// Box2D asks this before it keeps a contact between two fixtures. The answer depends on flags in
// the records, so whoever changes one must refilter the fixture, or existing contacts keep the old
// answer.
bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const ColliderDef& da = colliders[a->GetUserData().pointer].def;
  const ColliderDef& db = colliders[b->GetUserData().pointer].def;
  // Trigger overlaps come from our own pass after each step, so Box2D keeps no sensor contacts.
  return da.enabled && db.enabled && !da.isTrigger && !db.isTrigger && layers.collide(da.layer, db.layer);
}

// Works from the slot's record alone: `def` and `body` must be filled in, and the body must exist,
// before this is called.
void PhysicsWorld::Impl::createFixture(ColliderId id) {
  ColliderRecord& c = colliders[id.index];
  QueryShape s;
  makeShape(c.def, s);
  b2FixtureDef fd;
  // Pointing at a local is enough, because CreateFixture clones the shape.
  fd.shape = s.shape;
  // Density per square metre, so that mass comes out per square world unit.
  fd.density = std::max(c.def.density, 0.0f) / (kMetresPerUnit * kMetresPerUnit);
  fd.friction = c.def.friction;
  fd.restitution = c.def.restitution;
  fd.isSensor = c.def.isTrigger;
  fd.userData.pointer = id.index;
  c.fixture = bodies[c.body.index].body->CreateFixture(&fd);
}

// Swaps the fixture for one built from the changed definition. Slot and generation stay as they
// are, so handles remain valid, and the trigger and contact pairs are kept. Mass comes last
// because Box2D recomputes the body's mass data when fixtures go and come.
void PhysicsWorld::Impl::rebuildFixture(ColliderId id) {
  ColliderRecord& c = colliders[id.index];
  b2Fixture* old = c.fixture;
  old->GetBody()->DestroyFixture(old);
  createFixture(id);
  applyMass(bodies[c.body.index]);
}

void PhysicsWorld::Impl::refilter(ColliderRecord& record) { record.fixture->Refilter(); }

// Ends every pair the collider is in. Trigger pairs queue a Leave, while contact pairs are just
// forgotten, as ContactEvent has no kind for an ending. Both colliders of a pair must still
// resolve here, since their owners are read from the records.
void PhysicsWorld::Impl::dropPairs(ColliderId id) {
  auto involves = [id](const Pair& p) { return p.first == id || p.second == id; };
  for (const Pair& p : triggerPairs)
    if (involves(p))
      pendingLeaves.push_back(
          {TriggerEvent::Leave, p.first, p.second, collider(p.first)->def.owner, collider(p.second)->def.owner});
  std::erase_if(triggerPairs, involves);
  std::erase_if(contactPairs, involves);
}

// Retires the slot once its fixture is destroyed. Raising the generation makes old handles stale:
// after {3, 0} is freed, the next collider in slot 3 is {3, 1}.
void PhysicsWorld::Impl::freeCollider(ColliderId id) {
  ColliderRecord& c = colliders[id.index];
  c.fixture = nullptr;
  ++c.generation;
  freeColliders.push_back(id.index);
}

// --- Public API --------------------------------------------------------------

ColliderId PhysicsWorld::addCollider(BodyId bodyId, const ColliderDef& def) {
  Impl& w = *impl_;
  BodyRecord* b = w.body(bodyId);
  if (!b) {
    logWarning("physics: collider added to a body that does not exist");
    return {};
  }
  std::uint32_t index;
  // Freed slots are used first, the latest one freed before the others, so the table grows only
  // when none is left.
  if (!w.freeColliders.empty()) {
    index = w.freeColliders.back();
    w.freeColliders.pop_back();
  } else {
    index = static_cast<std::uint32_t>(w.colliders.size());
    w.colliders.emplace_back();
  }
  ColliderRecord& c = w.colliders[index];
  c.body = bodyId;
  c.def = def;
  // The layer is later used as a shift count on 32-bit masks, so a value outside 0..31 must not
  // get into the record.
  if (!LayerTable::isLayer(def.layer)) {
    logWarning("physics: collider layer " + std::to_string(def.layer) + " out of range, using layer 0");
    c.def.layer = 0;
  }
  // In a reused slot this is the generation freeCollider raised, which sets the new handle apart
  // from earlier ones.
  ColliderId id{index, c.generation};
  w.createFixture(id);
  b->colliders.push_back(id);
  w.applyMass(*b);
  return id;
}

// The order matters: pairs are dropped while the record still resolves, the fixture is destroyed
// before freeCollider clears the pointer to it, and the mass is worked out from the colliders that
// remain. A stale handle does nothing.
void PhysicsWorld::removeCollider(ColliderId id) {
  Impl& w = *impl_;
  ColliderRecord* c = w.collider(id);
  if (!c) return;
  w.dropPairs(id);
  BodyRecord& b = w.bodies[c->body.index];
  b.body->DestroyFixture(c->fixture);
  std::erase(b.colliders, id);
  w.freeCollider(id);
  w.applyMass(b);
}

bool PhysicsWorld::isValid(ColliderId id) const { return impl_->collider(id) != nullptr; }

void PhysicsWorld::setColliderEnabled(ColliderId id, bool enabled) {
  ColliderRecord* c = impl_->collider(id);
  // Setting the same value again must not go on, or refiltering would disturb contacts for
  // nothing.
  if (!c || c->def.enabled == enabled) return;
  if (!enabled) impl_->dropPairs(id);
  // The fixture stays in the Box2D world; ShouldCollide and the queries read this flag, so it has
  // to change before the refilter.
  c->def.enabled = enabled;
  impl_->refilter(*c);
}

void PhysicsWorld::setTrigger(ColliderId id, bool isTrigger) {
  ColliderRecord* c = impl_->collider(id);
  if (!c || c->def.isTrigger == isTrigger) return;
  impl_->dropPairs(id);  // its overlaps change kind: trigger pairs leave, touches start over
  // The flag is held twice: our filter and queries read the record, Box2D reads the fixture's
  // sensor flag.
  c->def.isTrigger = isTrigger;
  c->fixture->SetSensor(isTrigger);
  impl_->refilter(*c);
}

void PhysicsWorld::setOffset(ColliderId id, Vec2 offset) {
  if (ColliderRecord* c = impl_->collider(id)) {
    c->def.offset = offset;
    impl_->rebuildFixture(id);
  }
}

void PhysicsWorld::setSize(ColliderId id, Vec2 size) {
  if (ColliderRecord* c = impl_->collider(id)) {
    // The size is stored as given; the clamping happens when the shape is built.
    c->def.size = size;
    impl_->rebuildFixture(id);
  }
}

void PhysicsWorld::setRadius(ColliderId id, float radius) {
  if (ColliderRecord* c = impl_->collider(id)) {
    c->def.radius = radius;
    impl_->rebuildFixture(id);
  }
}

// Computes the box from the body's transform as it is now, without the margin Box2D adds to its
// own. A box collider has its four corners turned and moved into the world, then their extremes
// taken: a 1 by 1 box turned 45 degrees reaches about 0.707 from its centre each way.
Bounds PhysicsWorld::bounds(ColliderId id) const {
  const ColliderRecord* c = impl_->collider(id);
  if (!c) return {};
  const b2Transform& xf = c->fixture->GetBody()->GetTransform();
  auto toWorld = [&xf](Vec2 local) { return fromB2(b2Mul(xf, toB2(local))); };
  if (c->def.shape == ColliderDef::Circle) {
    Vec2 centre = toWorld(c->def.offset);
    float r = circleRadius(c->def);
    return {centre - Vec2{r, r}, centre + Vec2{r, r}};
  }
  Vec2 h = halfExtents(c->def);
  // Starts inside out, so the first corner sets both min and max.
  Bounds out{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
    Vec2 p = toWorld(c->def.offset + rotate(corner, c->def.angle));
    out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
    out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
  }
  return out;
}

std::uint64_t PhysicsWorld::colliderOwner(ColliderId id) const {
  const ColliderRecord* c = impl_->collider(id);
  return c ? c->def.owner : 0;
}

BodyId PhysicsWorld::colliderBody(ColliderId id) const {
  const ColliderRecord* c = impl_->collider(id);
  return c ? c->body : BodyId{};
}

// Gives -1 for a stale handle, because 0 is a real layer.
int PhysicsWorld::layer(ColliderId id) const {
  const ColliderRecord* c = impl_->collider(id);
  return c ? c->def.layer : -1;
}

}  // namespace eng
