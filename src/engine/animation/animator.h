#pragma once
// The running state of one animated entity: parameter values, the current
// state and how far into it we are. The caller passes the frame time to
// update() (scaled or real, as the owner chooses) and acts on what comes back:
// the sprite to show and the events to call. Transitions are instant.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace eng {

// An event that fired during an update. Holds the controller so the reference
// stays valid even if a handler destroys the animator that produced it.
struct AnimationEventRef {
  /// Points into `controller`.
  const AnimationEvent* event = nullptr;
  std::shared_ptr<const AnimatorController> controller;

  const std::string& operation() const { return event->operation; }
  const std::string& argument() const { return event->argument; }
};

class Animator {
 public:
  /// Guards against transition cycles that would otherwise spin within one update.
  static constexpr int kMaxTransitionsPerUpdate = 8;

  /// Starts in the controller's default state at time 0; its time-0 events fire on the first update.
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  // Setters ignore unknown names and wrong types (with one warning per name).
  // A trigger stays set until a transition that tests it is taken, or it is reset.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  void setBool(std::string_view name, bool value);
  void setInt(std::string_view name, int value);
  void setFloat(std::string_view name, float value);
  /// Also reads whether a trigger is set. Unknown names read as false / 0.
  bool getBool(std::string_view name) const;
  int getInt(std::string_view name) const;
  float getFloat(std::string_view name) const;
  bool hasParameter(std::string_view name) const;

  /// Jumps to a state (unknown names are ignored); its events at that time fire on the next update.
  void play(std::string_view stateName, float normalizedTime = 0);

  /// Playback speed multiplier for every state; 0 freezes, negative counts as 0.
  void setSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
  float speed() const { return speed_; }
  /// A disabled animator ignores update().
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

  /// Advances by `dt` seconds, taking transitions on the way; returns the events passed, in order.
  std::vector<AnimationEventRef> update(float dt);

  const std::string& currentStateName() const { return state().name; }
  /// Seconds of one pass through the current state at speed 1.
  float currentStateLength() const { return state().length; }
  /// Position in the current state, 1 = its end; for loops the integer part counts finished loops.
  float normalizedTime() const;
  /// Seconds into the current pass of the state, at speed 1.
  float stateTime() const;
  /// The sprite frame to show now, or an empty string when the state shows none.
  const std::string& currentSprite() const;
  bool isInState(std::string_view name) const { return state().name == name; }

 private:
  const AnimatorState& state() const { return controller_->states[state_]; }
  double rate() const;
  bool conditionsHold(const AnimatorTransition& t) const;
  bool mayTake(const AnimatorTransition& t, bool fromAny) const;
  double exitPoint(const AnimatorTransition& t, double after) const;
  bool exitReached(const AnimatorTransition& t, double from, double to) const;
  double nextExitPoint() const;
  bool takeTransition(double from, double to, std::vector<AnimationEventRef>& fired);
  void collectEvents(double from, double to, bool inclusive, std::vector<AnimationEventRef>& fired) const;
  int parameterFor(std::string_view name, ParameterType type);
  void warnOnce(std::string_view name, const std::string& message);

  std::shared_ptr<const AnimatorController> controller_;
  /// Parameter values parallel to the controller's list (triggers and bools as 0 / 1).
  std::vector<double> values_;
  int state_ = 0;
  /// Seconds into the current state at speed 1; runs on past the length for loops.
  double time_ = 0;
  /// The state was just entered, so events exactly at time_ are still due.
  bool entryPending_ = true;
  float speed_ = 1;
  bool enabled_ = true;
  std::set<std::string, std::less<>> warned_;
};

}  // namespace eng
