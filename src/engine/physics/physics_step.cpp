// PhysicsWorld: the fixed step and the trigger and contact events it reports.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/thread_clock.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_impl.h"

namespace eng {

namespace {

// Box2D's recommended solver iterations; top-down scenes rarely stack.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

void PhysicsWorld::step(float dt) {
  Impl& w = *impl_;
  if (!(dt > 0)) {
    logWarning("physics: step of " + std::to_string(dt) + " s ignored");
    return;
  }
  const double began = threadCpuSeconds();
  // movePosition: the velocity that lands on the target in exactly this step,
  // undamped, then the body's own velocity back.
  std::vector<Impl::HeldVelocity>& held = w.heldScratch;
  held.clear();
  for (BodyRecord& r : w.bodies) {
    if (!r.body || !r.moveTarget) continue;
    b2Vec2 target = toB2(*r.moveTarget);
    r.moveTarget.reset();
    if (r.body->GetType() == b2_staticBody) {
      r.body->SetTransform(target, r.body->GetAngle());
      continue;
    }
    held.push_back({r.body, r.body->GetLinearVelocity(), r.body->GetLinearDamping()});
    r.body->SetLinearDamping(0);
    r.body->SetLinearVelocity((1.0f / dt) * (target - r.body->GetPosition()));
  }

  w.world.Step(dt, kVelocityIterations, kPositionIterations);

  for (const Impl::HeldVelocity& h : held) {
    h.body->SetLinearVelocity(h.velocity);
    h.body->SetLinearDamping(h.damping);
  }
  w.collectTriggers();
  w.collectContacts();
  ++w.stepStats.steps;
  w.stepStats.seconds += threadCpuSeconds() - began;
}

const PhysicsWorld::StepStats& PhysicsWorld::stepStats() const { return impl_->stepStats; }

const std::vector<TriggerEvent>& PhysicsWorld::triggerEvents() const { return impl_->triggerEvents; }
const std::vector<ContactEvent>& PhysicsWorld::contactEvents() const { return impl_->contactEvents; }

std::vector<TriggerEvent> PhysicsWorld::pendingLeaves(ColliderId collider) const {
  std::vector<TriggerEvent> out;
  for (const TriggerEvent& ev : impl_->pendingLeaves)
    if (ev.trigger == collider || ev.other == collider) out.push_back(ev);
  return out;
}

// Trigger overlaps are tested on the shapes where the step left them, between
// any body types except two static ones, so kinematic and static triggers work
// the same as dynamic ones.
void PhysicsWorld::Impl::collectTriggers() {
  std::vector<Pair>& now = pairsNow;
  now.clear();
  for (std::uint32_t i = 0; i < colliders.size(); ++i) {
    const ColliderRecord& c = colliders[i];
    if (!c.fixture || !c.def.isTrigger || !c.def.enabled) continue;
    const b2Body* b = c.fixture->GetBody();
    if (!b->IsEnabled()) continue;
    ColliderId self{i, c.generation};
    overlapping(*c.fixture->GetShape(), b->GetTransform(), layers.collisionMask(c.def.layer), true, b, overlapScratch,
                candidateScratch, b->GetType() == b2_staticBody);
    for (ColliderId other : overlapScratch) {
      const b2Body* ob = colliders[other.index].fixture->GetBody();
      if (b->GetType() == b2_staticBody && ob->GetType() == b2_staticBody) continue;
      now.emplace_back(self, other);
    }
  }
  std::sort(now.begin(), now.end());

  triggerEvents.assign(pendingLeaves.begin(), pendingLeaves.end());  // both keep their room
  pendingLeaves.clear();
  auto emit = [this](TriggerEvent::Kind kind, const Pair& p) {
    triggerEvents.push_back({kind, p.first, p.second, collider(p.first)->def.owner, collider(p.second)->def.owner});
  };
  // Both lists are sorted: walk them together.
  auto before = triggerPairs.begin();
  for (const Pair& p : now) {
    for (; before != triggerPairs.end() && *before < p; ++before) emit(TriggerEvent::Leave, *before);
    if (before != triggerPairs.end() && *before == p) {
      emit(TriggerEvent::Stay, p);
      ++before;
    } else {
      emit(TriggerEvent::Enter, p);
    }
  }
  for (; before != triggerPairs.end(); ++before) emit(TriggerEvent::Leave, *before);
  std::swap(triggerPairs, now);
}

// Touching solid pairs as Box2D's contact solver saw them in this step.
void PhysicsWorld::Impl::collectContacts() {
  contactEvents.clear();
  std::vector<Pair>& now = pairsNow;
  now.clear();
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    ColliderId a = colliderId(contact->GetFixtureA());
    ColliderId b = colliderId(contact->GetFixtureB());
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    ContactEvent e;
    e.normal = {wm.normal.x, wm.normal.y};
    if (b < a) {
      std::swap(a, b);
      e.normal = -e.normal;
    }
    e.a = a;
    e.b = b;
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i) e.points.push_back(fromB2(wm.points[i]));
    contactEvents.push_back(e);
    now.emplace_back(a, b);
  }
  std::sort(now.begin(), now.end());
  std::sort(contactEvents.begin(), contactEvents.end(), [](const ContactEvent& x, const ContactEvent& y) {
    return Pair{x.a, x.b} < Pair{y.a, y.b};
  });
  for (ContactEvent& e : contactEvents)
    e.kind = std::binary_search(contactPairs.begin(), contactPairs.end(), Pair{e.a, e.b}) ? ContactEvent::Stay
                                                                                          : ContactEvent::Begin;
  std::swap(contactPairs, now);
}

}  // namespace eng
