#pragma once
// Delayed calls and timed sequences ("wait 1.5 s, scream, wait 1 s, summon").
// Each item may belong to an owner (an entity id); when the owner is gone the
// item is dropped instead of calling into a destroyed entity.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

enum class Clock { Game, Real };

class Sequence {
 public:
  /// Waits `seconds` on the given clock before the next step.
  Sequence& wait(float seconds, Clock clock = Clock::Game);
  /// Runs `step` and goes on at once.
  Sequence& then(std::function<void()> step);
  /// Waits until `condition` holds (checked once a frame).
  Sequence& waitUntil(std::function<bool()> condition);

 private:
  friend class Scheduler;
  struct Step {
    enum Kind { Wait, Call, Until } kind;
    float seconds = 0;
    Clock clock = Clock::Game;
    std::function<void()> call;
    std::function<bool()> until;
  };
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  double waitStartedAt_ = -1;
  // Clocks when the sequence was made: a first wait counts from then.
  double madeAtGame_ = -1;
  double madeAtReal_ = -1;
  std::uint64_t owner_ = 0;
  bool cancelled_ = false;
};

class Scheduler {
 public:
  using IsAlive = std::function<bool(std::uint64_t owner)>;

  /// The clocks as they stand now, so a wait counts from the moment it is asked for.
  void setClockSource(std::function<double(Clock)> now) { now_ = std::move(now); }

  /// Calls `fn` once `seconds` have passed on `clock`.
  void after(float seconds, Clock clock, std::function<void()> fn, std::uint64_t owner = 0);
  /// A new sequence that starts on the next update.
  Sequence& sequence(std::uint64_t owner = 0);
  void cancelOwner(std::uint64_t owner);
  void clear();

  /// Runs everything that is due. `isAlive` tells whether an owner still exists.
  void update(double gameClock, double realClock, const IsAlive& isAlive);
  std::size_t pending() const { return sequences_.size() + added_.size(); }

 private:
  std::vector<std::unique_ptr<Sequence>> sequences_;
  std::vector<std::unique_ptr<Sequence>> added_;
  std::function<double(Clock)> now_;
};

}  // namespace eng
