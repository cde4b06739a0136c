/*
 * Runs sequences of waits, calls and conditions against two clocks. New work goes into added_;
 * update() moves it to sequences_, then advances each sequence until a step is not yet due.
 * Cancelling an owner only sets flags, and update() erases cancelled and finished sequences in one
 * pass at its end.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

namespace eng {

Sequence& Sequence::wait(float seconds, Clock clock) {
  steps_.push_back({Step::Wait, seconds, clock, {}, {}});
  return *this;
}

Sequence& Sequence::then(std::function<void()> step) {
  steps_.push_back({Step::Call, 0, Clock::Game, std::move(step), {}});
  return *this;
}

Sequence& Sequence::waitUntil(std::function<bool()> condition) {
  steps_.push_back({Step::Until, 0, Clock::Game, {}, std::move(condition)});
  return *this;
}

void Scheduler::after(float seconds, Clock clock, std::function<void()> fn, std::uint64_t owner) {
  sequence(owner).wait(seconds, clock).then(std::move(fn));
}

Sequence& Scheduler::sequence(std::uint64_t owner) {
  added_.push_back(std::make_unique<Sequence>());
  added_.back()->owner_ = owner;
  if (now_) {
    added_.back()->madeAtGame_ = now_(Clock::Game);
    added_.back()->madeAtReal_ = now_(Clock::Real);
  }
  return *added_.back();
}

void Scheduler::cancelOwner(std::uint64_t owner) {
  for (auto& s : sequences_)
    if (s->owner_ == owner) s->cancelled_ = true;
  for (auto& s : added_)
    if (s->owner_ == owner) s->cancelled_ = true;
}

void Scheduler::clear() {
  // A step may be calling this from inside update(), so these are marked, not destroyed.
  for (auto& s : sequences_) s->cancelled_ = true;
  added_.clear();
}

void Scheduler::update(double gameClock, double realClock, const IsAlive& isAlive) {
  for (auto& s : added_) sequences_.push_back(std::move(s));
  added_.clear();
  // Index loop: a step may add sequences (they wait for the next update).
  for (std::size_t i = 0; i < sequences_.size(); ++i) {
    Sequence& s = *sequences_[i];
    while (!s.cancelled_ && s.next_ < s.steps_.size()) {
      // Asked before each step, because the previous one may have ended the owner; owner 0 means
      // none.
      if (s.owner_ != 0 && !isAlive(s.owner_)) {
        s.cancelled_ = true;
        break;
      }
      auto& step = s.steps_[s.next_];
      if (step.kind == Sequence::Step::Wait) {
        double now = step.clock == Clock::Game ? gameClock : realClock;
        if (s.waitStartedAt_ < 0) {
          double made = step.clock == Clock::Game ? s.madeAtGame_ : s.madeAtReal_;
          // With a 1.5 s first wait, a sequence made at 10.0 is due at 11.5 even if first updated
          // at 10.1. Later waits, or a first one made without a clock source, count from the
          // update that reaches them.
          s.waitStartedAt_ = s.next_ == 0 && made >= 0 ? made : now;
        }
        if (now - s.waitStartedAt_ + 1e-9 < step.seconds) break;
        // Back to -1, meaning no wait in progress, so the next wait takes its own start.
        s.waitStartedAt_ = -1;
      } else if (step.kind == Sequence::Step::Until) {
        if (!step.until()) break;
      } else {
        step.call();
      }
      ++s.next_;
    }
  }
  std::erase_if(sequences_, [](const auto& s) { return s->cancelled_ || s->next_ >= s->steps_.size(); });
}

}  // namespace eng
