#include "engine/navigation/path_follower.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/components/physics_body.h"
#include "engine/core/time_service.h"
#include "engine/navigation/pathfinding_service.h"
#include "engine/scene/entity.h"

namespace eng {

void PathFollower::describe(ClassBuilder& c) {
  c.field("target", &PathFollower::target)
      .field("maxSpeed", &PathFollower::maxSpeed)
      .field("canMove", &PathFollower::canMove)
      .field("canSearch", &PathFollower::canSearch)
      .field("repathRate", &PathFollower::repathRate)
      .field("endReachedDistance", &PathFollower::endReachedDistance)
      .field("slowdownDistance", &PathFollower::slowdownDistance)
      .field("enableRotation", &PathFollower::enableRotation)
      .field("rotationSpeed", &PathFollower::rotationSpeed)
      .operation("searchPath", &PathFollower::searchPath)
      .operation("teleport", &PathFollower::teleport)
      .operation("setDestination", &PathFollower::setDestination)
      .operation("reachedEndOfPath", &PathFollower::reachedEndOfPath)
      .operation("hasPath", &PathFollower::hasPath)
      .operation("desiredVelocity", &PathFollower::desiredVelocity)
      .operation("remainingDistance", &PathFollower::remainingDistance);
}
GRUBBLES_COMPONENT(PathFollower)

void PathFollower::setDestination(Vec2 point) {
  target.reset();
  destination_ = point;
  hasDestination_ = isFinite(point);
  searched_ = false;
}

namespace {

// A share of the re-plan rate that differs from follower to follower: the
// golden ratio spreads consecutive ids evenly over [0, 1).
float phaseOf(EntityId id) {
  double x = static_cast<double>(id.value) * 0.6180339887498949;
  return static_cast<float>(x - std::floor(x));
}

}  // namespace

void PathFollower::searchPath() {
  float rate = std::isfinite(repathRate) ? std::max(repathRate, 0.0f) : 0.0f;
  // Followers made in one frame would otherwise re-plan in one step, again and again.
  lastSearch_ = time().gameClock();
  nextSearch_ = lastSearch_ + rate * (searched_ ? 1 : 1 + phaseOf(entity().id()));
  searched_ = true;
  if (Entity* t = target.get()) {
    destination_ = t->position();
    hasDestination_ = true;
  }
  // Without a target any more, the walk goes on to where it last was.
  PathfindingService* service = PathfindingService::active();
  Vec2 from = entity().position();
  if (!service || !hasDestination_ || !isFinite(from) || !isFinite(destination_)) {
    clearPath();
    return;
  }
  path_ = service->findPath(from, destination_);
  graphVersion_ = service->graphVersion();
  complete_ = hasPath() && path_.back() == destination_;
  next_ = path_.size() > 1 ? 1 : 0;  // point 0 is where we stand
  reached_ = hasPath() && remainingDistance() <= endReachedDistance;
}

bool PathFollower::graphChangeMatters(const PathfindingService& service) {
  if (service.graphVersion() == graphVersion_) return false;
  graphVersion_ = service.graphVersion();
  // A way may have opened (a door): a path that stopped short, or none, tries again.
  if (!complete_) return true;
  // Or closed: a path still walkable waits for its turn.
  Vec2 at = entity().position();
  for (std::size_t i = next_; i < path_.size(); ++i) {
    if (!service.grid().lineOfSight(i == next_ ? at : path_[i - 1], path_[i])) return true;
  }
  return false;
}

bool PathFollower::lostTheWay(const PathfindingService& service, double now) const {
  // Not more often than a few times per rate: walkers pressed against a wall never see anything.
  if (now - lastSearch_ < repathRate / 4) return false;
  // Arrived where the target was, and it has moved on.
  Entity* t = target.get();
  if (t && reached_ && distance(t->position(), path_.back()) > endReachedDistance) return true;
  // Pushed round a corner (by the crowd, a blast): the next point is out of sight.
  return !service.grid().lineOfSight(entity().position(), path_[next_]);
}

void PathFollower::followTargetInSight(const PathfindingService& service) {
  Entity* t = target.get();
  if (!t || !complete_ || next_ + 1 != path_.size()) return;
  Vec2 now = t->position();
  if (now == path_.back() || !isFinite(now) || !service.grid().lineOfSight(entity().position(), now)) return;
  path_.back() = now;
  destination_ = now;
}

void PathFollower::teleport(Vec2 point) {
  if (!isFinite(point)) return;
  entity().setPosition(point);
  // A move asked for earlier in this step would drag the body back.
  if (auto* rb = body(); rb && rb->isActiveAndEnabled()) rb->movePosition(point);
  clearPath();
  searched_ = false;
}

Rigidbody2D* PathFollower::body() {
  // A component lasts as long as its entity, so once found it stays valid;
  // until then every step looks again (a body may be added later).
  if (!body_) body_ = entity().get<Rigidbody2D>();
  return body_;
}

float PathFollower::remainingDistance() const {
  if (path_.empty()) return std::numeric_limits<float>::infinity();
  float left = distance(entity().position(), path_[next_]);
  for (std::size_t i = next_ + 1; i < path_.size(); ++i) left += distance(path_[i - 1], path_[i]);
  return left;
}

void PathFollower::clearPath() {
  path_.clear();
  next_ = 0;
  reached_ = false;
  complete_ = false;
  desired_ = {};
}

void PathFollower::onFixedStep() {
  PathfindingService* service = PathfindingService::active();
  if (canSearch) {
    double now = time().gameClock();
    bool due = !searched_ || now >= nextSearch_;
    if (!due && service) due = graphChangeMatters(*service) || (hasPath() && lostTheWay(*service, now));
    if (due) searchPath();
  }
  if (!canMove || path_.empty()) {
    desired_ = {};
    return;
  }
  if (canSearch && service) followTargetInSight(*service);
  walk(time().fixedDeltaTime());
}

void PathFollower::walk(float dt) {
  desired_ = {};
  Vec2 from = entity().position();
  float left = remainingDistance();
  if (!isFinite(from) || !std::isfinite(left)) return;
  reached_ = left <= endReachedDistance;
  if (reached_) return;
  float speed = std::isfinite(maxSpeed) ? std::max(maxSpeed, 0.0f) : 0.0f;
  if (slowdownDistance > 0 && left < slowdownDistance) speed *= left / slowdownDistance;
  // Walk the step's distance along the path, round corners, never past its end.
  float budget = std::min(speed * dt, left);
  Vec2 at = from;
  while (budget > 0) {
    Vec2 goal = path_[next_];
    float d = distance(at, goal);
    if (d <= budget && next_ + 1 < path_.size()) {
      at = goal;
      budget -= d;
      ++next_;
    } else {
      if (d > 0) at += (goal - at) * (std::min(budget, d) / d);
      break;
    }
  }
  desired_ = (at - from) / dt;
  if (auto* rb = body(); rb && rb->isActiveAndEnabled()) rb->movePosition(at);
  else entity().setPosition(at);
  if (enableRotation) turnTowards(desired_, dt);
}

void PathFollower::turnTowards(Vec2 direction, float dt) {
  if (direction.lengthSquared() < 1e-12f) return;
  float now = entity().rotation();
  float diff = std::remainder(facingAngle(direction) - now, 360.0f);
  float most = std::isfinite(rotationSpeed) ? std::max(rotationSpeed, 0.0f) * dt : 0.0f;
  entity().setRotation(now + std::clamp(diff, -most, most));
}

}  // namespace eng
