#pragma once
// Walks its entity along a path from the map's path-finding service towards
// a target entity (or a fixed point), re-planning on the game clock. Followers
// made together spread their re-plans over the rate, so a crowd never plans in
// one step. On the last leg, with the target in sight, it heads for where the
// target is now. When the map's grid changes (a door opens) a follower whose
// path fell short of its goal, or crosses the change, re-plans at once; so does
// one pushed out of sight of its next point, or arrived where its target was
// after the target moved on (a few times per rate at most). Moves go
// through the entity's Rigidbody2D when it has one, so walls and other bodies
// still stop it; otherwise the position is set directly. Switching the
// component off, or canMove, stops the walk where it is.
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace eng {

class PathfindingService;
class Rigidbody2D;

class PathFollower : public Component {
  GRUBBLES_COMPONENT_BODY(PathFollower)
  /// The entity walked to; its position is taken again at every re-plan.
  EntityRef target;
  /// Top walking speed (world units per second).
  float maxSpeed = 1;
  /// Whether it walks along its path.
  bool canMove = true;
  /// Whether it re-plans by itself every `repathRate` (and follows a target in sight on its last leg).
  bool canSearch = true;
  /// Seconds of game clock between re-plans.
  float repathRate = 0.5f;
  /// Distance left along the path at which the walk ends (world units).
  float endReachedDistance = 0.2f;
  /// Distance left over which it slows down towards the end (world units); 0 walks at full speed.
  float slowdownDistance = 0;
  /// Whether it turns its entity to face where it walks.
  bool enableRotation = false;
  /// How fast it turns (degrees per second).
  float rotationSpeed = 360;

  /// Walks to a fixed point; clears the target.
  void setDestination(Vec2 point);
  /// Where the current plan leads: the target's position at the last re-plan
  /// (or later, once in sight on the last leg), or the set point.
  Vec2 destination() const { return destination_; }
  /// Plans now, whatever the timer says.
  void searchPath();
  /// Puts the entity at a point and drops the path; a new plan follows on the next step.
  void teleport(Vec2 point);

  /// The walk ended within `endReachedDistance` of the path's end.
  bool reachedEndOfPath() const { return reached_; }
  bool hasPath() const { return !path_.empty(); }
  /// The velocity of this step's move (world units per second); zero when standing.
  Vec2 desiredVelocity() const { return desired_; }
  /// Distance left along the path (world units); infinite without a path.
  float remainingDistance() const;
  /// The planned points, the first being where the plan was made.
  const std::vector<Vec2>& path() const { return path_; }

  void onFixedStep() override;

 private:
  void clearPath();
  /// Whether the grid changed since the plan in a way this path cares about.
  bool graphChangeMatters(const PathfindingService& service);
  bool lostTheWay(const PathfindingService& service, double now) const;
  void followTargetInSight(const PathfindingService& service);
  void walk(float dt);
  void turnTowards(Vec2 direction, float dt);
  /// The entity's Rigidbody2D, or null while it has none.
  Rigidbody2D* body();

  std::vector<Vec2> path_;
  std::size_t next_ = 0;  ///< Index of the path point walked to.
  Vec2 destination_;
  bool hasDestination_ = false;
  bool reached_ = false;
  bool complete_ = false;  ///< The path ends at the destination, not short of it.
  Vec2 desired_;
  double lastSearch_ = 0;  ///< Game clock of the last plan.
  double nextSearch_ = 0;  ///< Game clock of the next re-plan.
  bool searched_ = false;
  std::uint64_t graphVersion_ = 0;  ///< The service's graph version at the last plan.
  Rigidbody2D* body_ = nullptr;     ///< Found on first need.
};

}  // namespace eng
