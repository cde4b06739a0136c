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

void PathFollower::searchPath() {
  searched_ = true;
  lastSearch_ = time().gameClock();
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
  next_ = path_.size() > 1 ? 1 : 0;  // point 0 is where we stand
  reached_ = hasPath() && remainingDistance() <= endReachedDistance;
}

void PathFollower::teleport(Vec2 point) {
  if (!isFinite(point)) return;
  entity().setPosition(point);
  // A move asked for earlier in this step would drag the body back.
  if (auto* rb = entity().get<Rigidbody2D>(); rb && rb->isActiveAndEnabled()) rb->movePosition(point);
  clearPath();
  searched_ = false;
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
  desired_ = {};
}

void PathFollower::onFixedStep() {
  if (canSearch && (!searched_ || time().gameClock() - lastSearch_ >= repathRate)) searchPath();
  if (!canMove || path_.empty()) {
    desired_ = {};
    return;
  }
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
  if (auto* rb = entity().get<Rigidbody2D>(); rb && rb->isActiveAndEnabled())
    rb->movePosition(at);
  else
    entity().setPosition(at);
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
