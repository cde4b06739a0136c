#include "engine/core/time.h"

namespace eng {

int Time::beginFrame(float unscaledSeconds) {
  if (!(unscaledSeconds > 0)) unscaledSeconds = 0;  // also a NaN from a broken clock
  if (unscaledSeconds > kMaxFrame) unscaledSeconds = kMaxFrame;
  unscaledDeltaTime_ = unscaledSeconds;
  deltaTime_ = unscaledSeconds * timeScale_;
  realClock_ += unscaledSeconds;
  gameClock_ += deltaTime_;
  ++frameCount_;
  // Fixed steps run on scaled time, so a time scale of 0 stops physics too.
  accumulator_ += deltaTime_;
  int steps = 0;
  // A tiny tolerance keeps 0.02 s frames from losing a step to rounding.
  while (accumulator_ + 1e-7 >= kFixedStep) {
    accumulator_ -= kFixedStep;
    ++steps;
  }
  return steps;
}

}  // namespace eng
