// PhysicsWorld: layers, bodies and their motion.
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world_limits.h"
#include "engine/physics/world_impl.h"

namespace eng {

namespace {

// Dynamic leaves the switch by break, so it shares the final return with a value outside the
// enumerators; both become dynamic bodies.
b2BodyType b2Type(BodyType type) {
  switch (type) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: break;
  }
  return b2_dynamicBody;
}

// Must outlive each call: colliders() returns a reference to it when a handle is stale.
const std::vector<ColliderId> kNoColliders;

// The last guard before Box2D, whose assertions end the game: callers check
// what files and the console give them and name the source; anything still
// insane here is refused with an error.
bool refused(const std::string& problem, const char* call) {
  // Callers join the texts of several checks with + and test them once, so an empty string means
  // that every check passed. On true the caller must not hand the value to Box2D.
  if (problem.empty()) return false;
  logError(std::string("physics: ") + call + " refused: " + problem);
  return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

// --- Lookup ------------------------------------------------------------------

BodyRecord* PhysicsWorld::Impl::body(BodyId id) {
  // A handle resolves only while its slot is occupied and the generations agree. After body {3, 0}
  // is destroyed, slot 3 has generation 1, so the old handle still fails once the slot is reused.
  // The pointer goes into `bodies` and does not survive createBody growing that vector.
  if (id.index >= bodies.size()) return nullptr;
  BodyRecord& r = bodies[id.index];
  return r.body && r.generation == id.generation ? &r : nullptr;
}

const BodyRecord* PhysicsWorld::Impl::body(BodyId id) const { return const_cast<Impl*>(this)->body(id); }

void PhysicsWorld::Impl::applyMass(BodyRecord& record) {
  b2Body* b = record.body;
  // Start again from the fixtures' densities, so a new override scales the shape-derived values
  // and not those of an earlier override.
  b->ResetMassData();
  // Without an override the reset above has already restored the density-based mass. Only dynamic
  // bodies carry mass in Box2D.
  if (record.massOverride <= 0 || b->GetType() != b2_dynamicBody) return;
  // Keep the shape-derived centre and scale the inertia with the mass.
  b2MassData md;
  b->GetMassData(&md);
  float c2 = b2Dot(md.center, md.center);
  float ratio = md.mass > 0 ? record.massOverride / md.mass : 0;
  md.I = (md.I - md.mass * c2) * ratio + record.massOverride * c2;
  md.mass = record.massOverride;
  b->SetMassData(&md);
}

// --- Layers ------------------------------------------------------------------

void PhysicsWorld::setLayerName(int layer, std::string name) { impl_->layers.setName(layer, std::move(name)); }
int PhysicsWorld::layerIndex(std::string_view name) const { return impl_->layers.index(name); }
std::uint32_t PhysicsWorld::layerMask(const std::vector<std::string>& names) const { return impl_->layers.mask(names); }

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
  Impl& w = *impl_;
  if (w.layers.collide(a, b) == collide) return;
  w.layers.setCollide(a, b, collide);
  // Fixtures already in the world need the changed rule too; free slots have none.
  for (ColliderRecord& c : w.colliders)
    if (c.fixture) w.refilter(c);
}

// --- Bodies ------------------------------------------------------------------

BodyId PhysicsWorld::createBody(const BodyDef& def) {
  Impl& w = *impl_;
  std::uint32_t index;
  if (!w.freeBodies.empty()) {
    // A reused slot keeps the generation that destroyBody raised, so handles to its former body
    // stay stale.
    index = w.freeBodies.back();
    w.freeBodies.pop_back();
  } else {
    index = static_cast<std::uint32_t>(w.bodies.size());
    w.bodies.emplace_back();
  }
  b2BodyDef bd;
  bd.type = b2Type(def.type);
  // A refused placement still creates the body: b2BodyDef's default origin and zero angle stay,
  // and the caller gets a working handle.
  if (!refused(positionProblem(def.position) + rotationProblem(def.angle), "a new body (placed at the origin)")) {
    bd.position = toB2(def.position);
    bd.angle = def.angle * kDegToRad;
  }
  bd.fixedRotation = def.fixedRotation;
  bd.linearDamping = def.linearDamping;
  bd.bullet = def.bullet;
  bd.enabled = def.enabled;
  // The slot index and not a record's address, since records move when `bodies` grows.
  bd.userData.pointer = index;

  BodyRecord& r = w.bodies[index];
  r.body = w.world.CreateBody(&bd);
  r.owner = def.owner;
  r.massOverride = std::max(def.mass, 0.0f);
  r.colliders.clear();
  r.moveTarget.reset();
  w.applyMass(r);
  return {index, r.generation};
}

void PhysicsWorld::destroyBody(BodyId id) {
  Impl& w = *impl_;
  BodyRecord* r = w.body(id);
  if (!r) return;
  for (ColliderId c : r->colliders) {
    // The pairs go first, while the collider's record is still there for the Leaves being queued.
    w.dropPairs(c);
    w.freeCollider(c);
  }
  w.world.DestroyBody(r->body);  // takes its fixtures and contacts along
  r->body = nullptr;
  // Makes every handle to this body stale before the slot goes on the free list.
  ++r->generation;
  r->colliders.clear();
  r->moveTarget.reset();
  w.freeBodies.push_back(id.index);
}

bool PhysicsWorld::isValid(BodyId id) const { return impl_->body(id) != nullptr; }

void PhysicsWorld::setEnabled(BodyId id, bool enabled) {
  BodyRecord* r = impl_->body(id);
  if (!r || r->body->IsEnabled() == enabled) return;
  // Disabled bodies are skipped by the trigger pass, so their Leaves are queued here. Enabling
  // needs no counterpart: the next step finds the overlaps and reports Enter.
  if (!enabled)
    for (ColliderId c : r->colliders) impl_->dropPairs(c);
  r->body->SetEnabled(enabled);
}

std::uint64_t PhysicsWorld::owner(BodyId id) const {
  const BodyRecord* r = impl_->body(id);
  return r ? r->owner : 0;
}

BodyType PhysicsWorld::type(BodyId id) const {
  const BodyRecord* r = impl_->body(id);
  // A stale handle looks static here; isValid() tells the two apart.
  if (!r) return BodyType::Static;
  switch (r->body->GetType()) {
    case b2_staticBody: return BodyType::Static;
    case b2_kinematicBody: return BodyType::Kinematic;
    case b2_dynamicBody: break;
  }
  return BodyType::Dynamic;
}

Vec2 PhysicsWorld::position(BodyId id) const {
  const BodyRecord* r = impl_->body(id);
  return r ? fromB2(r->body->GetPosition()) : Vec2{};
}

float PhysicsWorld::angle(BodyId id) const {
  const BodyRecord* r = impl_->body(id);
  return r ? r->body->GetAngle() * kRadToDeg : 0.0f;
}

void PhysicsWorld::setTransform(BodyId id, Vec2 position, float angle) {
  // A target set by movePosition survives this call and is still followed in the next step.
  if (refused(positionProblem(position) + rotationProblem(angle), "a move")) return;
  if (BodyRecord* r = impl_->body(id)) r->body->SetTransform(toB2(position), angle * kDegToRad);
}

Vec2 PhysicsWorld::velocity(BodyId id) const {
  const BodyRecord* r = impl_->body(id);
  return r ? fromB2(r->body->GetLinearVelocity()) : Vec2{};
}

void PhysicsWorld::setVelocity(BodyId id, Vec2 velocity) {
  if (refused(velocityProblem(velocity), "a velocity")) return;
  if (BodyRecord* r = impl_->body(id)) r->body->SetLinearVelocity(toB2(velocity));
}

// Mass is the same in both unit systems, so forces and impulses scale like lengths.
void PhysicsWorld::addForce(BodyId id, Vec2 force) {
  if (refused(isFinite(force) ? "" : "a force must be finite", "a force")) return;
  // Passing true wakes a sleeping body, which would otherwise ignore the force. Acting on the
  // centre of mass adds no spin.
  if (BodyRecord* r = impl_->body(id)) r->body->ApplyForceToCenter(toB2(force), true);
}

void PhysicsWorld::addImpulse(BodyId id, Vec2 impulse) {
  if (refused(isFinite(impulse) ? "" : "an impulse must be finite", "an impulse")) return;
  if (BodyRecord* r = impl_->body(id)) r->body->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

void PhysicsWorld::movePosition(BodyId id, Vec2 target) {
  if (refused(positionProblem(target), "a move")) return;
  // Only noted here; step() turns it into a velocity, and a second call before then replaces the
  // first. A target 0.1 units away is 0.4 m, so a step of 0.02 s needs 20 m/s.
  if (BodyRecord* r = impl_->body(id)) r->moveTarget = target;
}

void PhysicsWorld::setFixedRotation(BodyId id, bool fixed) {
  BodyRecord* r = impl_->body(id);
  if (!r) return;
  r->body->SetFixedRotation(fixed);
  impl_->applyMass(*r);  // Box2D recomputes the mass here, dropping an override
}

float PhysicsWorld::mass(BodyId id) const {
  const BodyRecord* r = impl_->body(id);
  return r ? r->body->GetMass() : 0.0f;
}

void PhysicsWorld::setMass(BodyId id, float mass) {
  BodyRecord* r = impl_->body(id);
  if (!r) return;
  // Zero and negative values both clear the override. It stays in the record so that applyMass can
  // restore it after Box2D recomputes the mass.
  r->massOverride = std::max(mass, 0.0f);
  impl_->applyMass(*r);
}

const std::vector<ColliderId>& PhysicsWorld::colliders(BodyId id) const {
  const BodyRecord* r = impl_->body(id);
  // Refers to the record's own list, so copy it before creating or destroying bodies or changing
  // this body's colliders.
  return r ? r->colliders : kNoColliders;
}

}  // namespace eng
