#pragma once
// The clocks of the game. The frame loop advances them; everything else reads.
//  - game clock: scaled seconds since the application started (not saved);
//  - real-time clock: unscaled seconds since start, for menus and minigames
//    while the game stands still.
// The play timer of a map lives in the game manager, not here.

namespace eng {

class Time {
 public:
  /// Seconds of one fixed step.
  static constexpr float kFixedStep = 0.02f;
  /// Longest frame we simulate; a longer stall is cut to this.
  static constexpr float kMaxFrame = 0.1f;

  /// Scaled seconds of the current frame, or of one fixed step inside the fixed-step phase.
  float deltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
  /// Unscaled seconds of the current frame.
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return kFixedStep; }
  /// Scaled seconds since start.
  double gameClock() const { return gameClock_; }
  /// Unscaled seconds since start.
  double realClock() const { return realClock_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  long frameCount() const { return frameCount_; }
  /// True inside the fixed-step phase.
  bool inFixedStep() const { return inFixedStep_; }

  /// Starts a frame of `unscaledSeconds`; returns how many fixed steps it holds.
  int beginFrame(float unscaledSeconds);
  void setInFixedStep(bool inside) { inFixedStep_ = inside; }

 private:
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double gameClock_ = 0;
  double realClock_ = 0;
  double accumulator_ = 0;
  float timeScale_ = 1;
  long frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace eng
