#pragma once
// The player's walking state: the input turned into a velocity, the speeds it
// is held to, a running knock-back push and the lock-out after a stairs move.
// PlayerScript's controller (player_controller.cpp) drives it every frame and
// fixed step.
#include "engine/core/math.h"

namespace game {

struct PlayerMovement {
  /// Movement input already multiplied by the speed, units per second.
  eng::Vec2 moveInput;
  /// Velocity applied every fixed step, units per second.
  eng::Vec2 moveVelocity;
  /// Walking speed, units per second.
  float maxSpeed = 1.75f;
  /// maxSpeed and maxShootingMovementSpeed as they were at start, units per second.
  float defaultMaxSpeed = 0;
  float defaultMaxShootingSpeed = 0;
  /// Speed while trying to shoot, units per second.
  float maxShootingMovementSpeed = 1.0f;
  /// Length of moveVelocity, units per second, updated every fixed step.
  float speed = 0;
  /// Diagonal keyboard factor on each axis.
  float moveLimiter = 0.7f;
  /// A knock-back push is running.
  bool pushingPlayer = false;
  /// Play-timer value at which the running push began.
  float pushingPlayerTimer = 0;
  /// Direction and force of the running push (force units of the physics world).
  eng::Vec2 pushDir;
  float pushForce = 0;
  /// Play-timer value until which a new stairs move is refused.
  float stairsTimer = 0;
  /// The follow camera takes the player again at the next fixed step.
  bool stairsCamFix = false;
};

}  // namespace game
