#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace eng {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

bool isLoop(const AnimatorState& s) { return s.loop && s.length > 0; }

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)), state_(controller_->defaultState) {
  values_.reserve(controller_->parameters.size());
  for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
}

void Animator::warnOnce(std::string_view name, const std::string& message) {
  if (warned_.emplace(name).second) logWarning(controller_->sourceName + ": " + message);
}

int Animator::parameterFor(std::string_view name, ParameterType type) {
  int index = controller_->parameterIndex(name);
  if (index < 0) {
    warnOnce(name, "no animator parameter \"" + std::string(name) + "\"");
  } else if (controller_->parameters[index].type != type) {
    warnOnce(name, "animator parameter \"" + std::string(name) + "\" set with the wrong type");
    index = -1;
  }
  return index;
}

void Animator::setTrigger(std::string_view name) {
  if (int i = parameterFor(name, ParameterType::Trigger); i >= 0) values_[i] = 1;
}

void Animator::resetTrigger(std::string_view name) {
  if (int i = parameterFor(name, ParameterType::Trigger); i >= 0) values_[i] = 0;
}

void Animator::setBool(std::string_view name, bool value) {
  if (int i = parameterFor(name, ParameterType::Bool); i >= 0) values_[i] = value ? 1 : 0;
}

void Animator::setInt(std::string_view name, int value) {
  if (int i = parameterFor(name, ParameterType::Int); i >= 0) values_[i] = value;
}

void Animator::setFloat(std::string_view name, float value) {
  if (int i = parameterFor(name, ParameterType::Float); i >= 0) values_[i] = value;
}

bool Animator::getBool(std::string_view name) const {
  int i = controller_->parameterIndex(name);
  return i >= 0 && values_[i] != 0;
}

int Animator::getInt(std::string_view name) const {
  int i = controller_->parameterIndex(name);
  return i < 0 ? 0 : int(values_[i]);
}

float Animator::getFloat(std::string_view name) const {
  int i = controller_->parameterIndex(name);
  return i < 0 ? 0 : float(values_[i]);
}

bool Animator::hasParameter(std::string_view name) const { return controller_->parameterIndex(name) >= 0; }

void Animator::play(std::string_view stateName, float normalizedTime) {
  int index = controller_->stateIndex(stateName);
  if (index < 0) {
    warnOnce(stateName, "no animator state \"" + std::string(stateName) + "\"");
    return;
  }
  state_ = index;
  const AnimatorState& s = state();
  time_ = std::max(0.0, double(normalizedTime) * s.length);
  if (!isLoop(s)) time_ = std::min(time_, double(s.length));
  entryPending_ = true;
}

float Animator::normalizedTime() const {
  const AnimatorState& s = state();
  return s.length > 0 ? float(time_ / s.length) : 1.0f;
}

float Animator::stateTime() const {
  const AnimatorState& s = state();
  return float(isLoop(s) ? std::fmod(time_, double(s.length)) : time_);
}

const std::string& Animator::currentSprite() const {
  static const std::string none;
  const AnimatorState& s = state();
  if (s.frames.empty()) return none;
  // The small nudge keeps a time that lands exactly on a frame boundary on the new frame.
  auto frame = std::size_t(std::max(0.0, std::floor(double(stateTime()) * s.fps + 1e-4)));
  return s.frames[std::min(frame, s.frames.size() - 1)];
}

double Animator::rate() const {
  const AnimatorState& s = state();
  double r = double(speed_) * s.speed;
  if (s.speedParameter >= 0) r *= values_[s.speedParameter];
  return std::max(0.0, r);
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
  for (const TransitionCondition& c : t.conditions) {
    double v = values_[c.parameter];
    bool holds = false;
    switch (c.mode) {
      case ConditionMode::If: holds = v != 0; break;
      case ConditionMode::IfNot: holds = v == 0; break;
      case ConditionMode::Greater: holds = v > c.threshold; break;
      case ConditionMode::Less: holds = v < c.threshold; break;
      case ConditionMode::Equals: holds = v == c.threshold; break;
      case ConditionMode::NotEqual: holds = v != c.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::mayTake(const AnimatorTransition& t, bool fromAny) const {
  if (fromAny && t.to == state_ && !t.canTransitionToSelf) return false;
  return conditionsHold(t);
}

// Seconds into the state where the exit time falls. An exit time below 1 in a
// loop recurs every pass, so this is the first such point after `after`.
double Animator::exitPoint(const AnimatorTransition& t, double after) const {
  const AnimatorState& s = state();
  double length = s.length;
  if (!isLoop(s) || t.exitTime >= 1) return double(t.exitTime) * length;
  // Start a pass early and step forward, so rounding can never skip a point.
  double pass = std::max(0.0, std::floor(after / length - t.exitTime) - 1);
  double point = (pass + t.exitTime) * length;
  while (point <= after) point = (++pass + t.exitTime) * length;
  return point;
}

// Whether the exit point lies in the span (from, to] just played; a single
// (non-recurring) exit point stays reached once passed.
bool Animator::exitReached(const AnimatorTransition& t, double from, double to) const {
  return exitPoint(t, from) <= to;
}

// The nearest exit point ahead of time_ among transitions that could be taken
// there. Conditions cannot change during an update except by triggers being
// consumed, so transitions whose conditions fail now are skipped.
double Animator::nextExitPoint() const {
  double next = kNever;
  auto scan = [&](const std::vector<AnimatorTransition>& list, bool fromAny) {
    for (const AnimatorTransition& t : list) {
      if (!t.hasExitTime || !mayTake(t, fromAny)) continue;
      double point = exitPoint(t, time_);
      if (point > time_) next = std::min(next, point);
    }
  };
  scan(controller_->anyTransitions, true);
  scan(controller_->transitions[state_], false);
  return next;
}

bool Animator::takeTransition(double from, double to, std::vector<AnimationEventRef>& fired) {
  auto tryList = [&](const std::vector<AnimatorTransition>& list, bool fromAny) {
    for (const AnimatorTransition& t : list) {
      if (!mayTake(t, fromAny) || (t.hasExitTime && !exitReached(t, from, to))) continue;
      for (const TransitionCondition& c : t.conditions) {
        if (c.mode == ConditionMode::If && controller_->parameters[c.parameter].type == ParameterType::Trigger)
          values_[c.parameter] = 0;
      }
      state_ = t.to;
      time_ = 0;
      collectEvents(0, 0, true, fired);
      return true;
    }
    return false;
  };
  return tryList(controller_->anyTransitions, true) || tryList(controller_->transitions[state_], false);
}

// Events whose time lies in (from, to], or [from, to] when `inclusive`, in
// time order; a loop yields each event once per pass.
void Animator::collectEvents(double from, double to, bool inclusive, std::vector<AnimationEventRef>& fired) const {
  const AnimatorState& s = state();
  if (s.events.empty()) return;
  auto due = [&](double t) { return (inclusive ? t >= from : t > from) && t <= to; };
  if (!isLoop(s)) {
    for (const AnimationEvent& e : s.events)
      if (due(e.time)) fired.push_back({&e, controller_});
    return;
  }
  double length = s.length;
  for (double pass = std::max(0.0, std::floor(from / length) - 1); pass * length <= to; ++pass) {
    for (const AnimationEvent& e : s.events)
      if (due(pass * length + e.time)) fired.push_back({&e, controller_});
  }
}

std::vector<AnimationEventRef> Animator::update(float dt) {
  std::vector<AnimationEventRef> fired;
  if (!enabled_) return fired;
  if (entryPending_) {
    collectEvents(time_, time_, true, fired);
    entryPending_ = false;
  }
  // Play the frame in segments, stopping at every exit point that could take a
  // transition, so a long dt behaves like many short ones.
  double rest = std::max(0.0f, dt);
  double spanStart = time_;
  int transitions = 0;
  while (true) {
    if (transitions < kMaxTransitionsPerUpdate && takeTransition(spanStart, time_, fired)) {
      ++transitions;
      spanStart = time_;
      continue;
    }
    double r = rate();
    if (rest <= 0 || r <= 0) break;
    const AnimatorState& s = state();
    double target = time_ + rest * r;
    double stop = isLoop(s) ? target : std::min(target, double(s.length));
    if (transitions < kMaxTransitionsPerUpdate) stop = std::min(stop, nextExitPoint());
    if (stop <= time_) break;  // a non-looping state waiting at its end
    collectEvents(time_, stop, false, fired);
    rest = stop >= target ? 0 : rest - (stop - time_) / r;
    spanStart = time_;
    time_ = stop;
  }
  return fired;
}

}  // namespace eng
