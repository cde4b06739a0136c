// PhysicsWorld: ray casts and overlap queries.
#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/physics/world_impl.h"

namespace eng {

namespace {

// Gathers the fixtures whose broad-phase boxes meet the queried box. These are only candidates,
// since the boxes are larger than the shapes, so callers test the real shapes afterwards.
struct Candidates : b2QueryCallback {
  explicit Candidates(std::vector<b2Fixture*>& into) : found(into) {}
  std::vector<b2Fixture*>& found;
  bool ReportFixture(b2Fixture* fixture) override {
    found.push_back(fixture);
    // True keeps the query going; false would stop it at the first fixture.
    return true;
  }
};

}  // namespace

// The filter shared by ray casts and overlap queries. A collider on layer 3 passes when bit 3 of
// the mask is set, as in mask 8. The shift is well defined because addCollider keeps layers within
// 0..31.
bool PhysicsWorld::Impl::accepts(const ColliderRecord& record, std::uint32_t layerMask, bool hitTriggers) const {
  return record.def.enabled && (hitTriggers || !record.def.isTrigger) && ((layerMask >> record.def.layer) & 1u) != 0;
}

std::vector<ColliderId> PhysicsWorld::Impl::overlapping(const b2Shape& shape, const b2Transform& xf,
                                                        std::uint32_t layerMask, bool hitTriggers,
                                                        const b2Body* skipBody) const {
  std::vector<ColliderId> out;
  std::vector<b2Fixture*> candidates;
  overlapping(shape, xf, layerMask, hitTriggers, skipBody, out, candidates);
  return out;
}

// Works in two passes: the broad phase fills `found` by bounding box, then each candidate is
// filtered and tested by shape. Both vectors are cleared but keep their memory, so a caller that
// passes the same ones again avoids allocating.
void PhysicsWorld::Impl::overlapping(const b2Shape& shape, const b2Transform& xf, std::uint32_t layerMask,
                                     bool hitTriggers, const b2Body* skipBody, std::vector<ColliderId>& out,
                                     std::vector<b2Fixture*>& found, bool skipStatic) const {
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  found.clear();
  Candidates candidates(found);
  world.QueryAABB(&candidates, box);
  out.clear();
  for (b2Fixture* f : found) {
    const b2Body* b = f->GetBody();
    ColliderId id = colliderId(f);
    // A null skipBody skips nothing, as every fixture has a body. The cheap filters run before the
    // costly shape test.
    if (b == skipBody || (skipStatic && b->GetType() == b2_staticBody) ||
        !accepts(colliders[id.index], layerMask, hitTriggers))
      continue;
    // The test counts the thin skin Box2D keeps round polygons, so shapes that merely touch are
    // reported too.
    if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, b->GetTransform())) out.push_back(id);
  }
  // Box2D reports in the order of its tree; sorting by handle makes the result independent of
  // that.
  std::sort(out.begin(), out.end());
}

// Expects a unit `dir` and a length above 0: distances are the hit fraction times `length`, and
// Box2D asserts on a ray without length. Both public ray casts check this first.
std::vector<RayHit> PhysicsWorld::Impl::castRay(Vec2 origin, Vec2 dir, float length, std::uint32_t layerMask,
                                                bool hitTriggers, bool closestOnly) const {
  // Box2D's ray callback: returning the fraction clips the ray to the nearest
  // hit so far, 1 keeps going, -1 ignores this fixture.
  struct Collector : b2RayCastCallback {
    const Impl* impl;
    std::uint32_t layerMask;
    bool hitTriggers;
    bool closestOnly;
    float length;
    std::vector<RayHit> hits;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      ColliderId id = impl->colliderId(fixture);
      // Ignoring the fixture leaves the ray at its present length, so a filtered collider never
      // hides one behind it.
      if (!impl->accepts(impl->colliders[id.index], layerMask, hitTriggers)) return -1;
      // The normal is a direction, so it is copied without the scaling the point needs.
      RayHit hit{id, fromB2(point), {normal.x, normal.y}, fraction * length};
      if (!closestOnly) {
        hits.push_back(hit);
        return 1;
      }
      // The ray is now cut at this hit, so a later report cannot be farther and may replace it.
      // With length 10, a hit at fraction 0.6 cuts the ray to 6 units; one at 0.3 then takes over
      // with distance 3.
      hits.assign(1, hit);
      return fraction;
    }
  };
  Collector rays;
  rays.impl = this;
  rays.layerMask = layerMask;
  rays.hitTriggers = hitTriggers;
  rays.closestOnly = closestOnly;
  rays.length = length;
  world.RayCast(&rays, toB2(origin), toB2(origin + dir * length));
  // `hits` is a member of a local, which a plain return would copy.
  return std::move(rays.hits);
}

std::optional<RayHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float length, std::uint32_t layerMask,
                                            bool hitTriggers) const {
  Vec2 dir = direction.normalized();
  // Written as a negation so that a NaN length is turned away as well.
  if (dir == Vec2{} || !(length > 0)) return std::nullopt;
  std::vector<RayHit> hits = impl_->castRay(origin, dir, length, layerMask, hitTriggers, true);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RayHit> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float length, std::uint32_t layerMask,
                                             bool hitTriggers) const {
  Vec2 dir = direction.normalized();
  if (dir == Vec2{} || !(length > 0)) return {};
  std::vector<RayHit> hits = impl_->castRay(origin, dir, length, layerMask, hitTriggers, false);
  // Hits arrive in no set order; equal distances are settled by handle so the result is
  // repeatable.
  std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
  });
  return hits;
}

std::vector<ColliderId> PhysicsWorld::overlapPoint(Vec2 point, std::uint32_t layerMask, bool hitTriggers) const {
  b2Vec2 p = toB2(point);
  std::vector<b2Fixture*> found;
  Candidates candidates(found);
  // A box of no size finds the fixtures whose bounding boxes hold the point; TestPoint then checks
  // the shape itself.
  impl_->world.QueryAABB(&candidates, b2AABB{p, p});
  std::vector<ColliderId> out;
  for (b2Fixture* f : found) {
    ColliderId id = impl_->colliderId(f);
    if (impl_->accepts(impl_->colliders[id.index], layerMask, hitTriggers) && f->TestPoint(p)) out.push_back(id);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<ColliderId> PhysicsWorld::overlapBox(Vec2 center, Vec2 size, float angle, std::uint32_t layerMask,
                                                 bool hitTriggers) const {
  ColliderDef def;
  def.size = size;
  QueryShape s;
  // The box is built round the origin, and the transform below places and turns it. A zero size is
  // widened by makeShape, so it still makes a valid shape.
  makeShape(def, s);
  b2Transform xf(toB2(center), b2Rot(angle * kDegToRad));
  return impl_->overlapping(*s.shape, xf, layerMask, hitTriggers, nullptr);
}

void PhysicsWorld::overlapBox(Vec2 center, Vec2 size, float angle, std::vector<ColliderId>& out,
                              std::uint32_t layerMask, bool hitTriggers) const {
  ColliderDef def;
  def.size = size;
  QueryShape s;
  makeShape(def, s);
  b2Transform xf(toB2(center), b2Rot(angle * kDegToRad));
  // The candidate list is shared by the whole world, so two of these calls must not run at the
  // same time on different threads.
  impl_->overlapping(*s.shape, xf, layerMask, hitTriggers, nullptr, out, impl_->queryScratch);
}

std::vector<ColliderId> PhysicsWorld::overlapCircle(Vec2 center, float radius, std::uint32_t layerMask,
                                                    bool hitTriggers) const {
  ColliderDef def;
  def.shape = ColliderDef::Circle;
  def.radius = radius;
  QueryShape s;
  makeShape(def, s);
  b2Transform xf(toB2(center), b2Rot(0));
  return impl_->overlapping(*s.shape, xf, layerMask, hitTriggers, nullptr);
}

// Tests the collider's own shape where its body stands now. The whole body is skipped, so neither
// the collider itself nor others on the same body are reported. The mask applies to what is found,
// not to this collider, which may even be disabled.
std::vector<ColliderId> PhysicsWorld::overlapCollider(ColliderId id, std::uint32_t layerMask, bool hitTriggers) const {
  const ColliderRecord* c = impl_->collider(id);
  if (!c) return {};
  const b2Body* b = c->fixture->GetBody();
  return impl_->overlapping(*c->fixture->GetShape(), b->GetTransform(), layerMask, hitTriggers, b);
}

}  // namespace eng
