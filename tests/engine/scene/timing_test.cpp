/*
 * Checks the engine's clocks, its scheduler and its random numbers, each by itself and without a
 * world. Frame times and clock readings are passed in by hand, so nothing waits for real time and
 * the results repeat. Time turns frame lengths into a number of fixed steps, the scheduler runs
 * calls as its two clocks advance, and two generators with one seed are compared draw by draw.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace {

TEST(TimeTest, FixedStepsFollowScaledTime) {
  eng::Time time;
  int steps = 0;
  // beginFrame() returns the steps due in that frame. A frame of 1/60 s is shorter than a step, so
  // the remainder must carry over, or no step would ever come due.
  for (int i = 0; i < 60; ++i) steps += time.beginFrame(1.0f / 60);
  EXPECT_EQ(steps, 50) << "one second holds fifty 0.02 s steps";
  EXPECT_NEAR(time.gameClock(), 1.0, 1e-6);

  time.setTimeScale(0);
  steps = 0;
  for (int i = 0; i < 60; ++i) steps += time.beginFrame(1.0f / 60);
  EXPECT_EQ(steps, 0) << "a time scale of 0 stops the fixed step";
  EXPECT_NEAR(time.gameClock(), 1.0, 1e-6);
  // Real time ignores the scale: one second from each loop.
  EXPECT_NEAR(time.realClock(), 2.0, 1e-6);
  EXPECT_EQ(time.deltaTime(), 0);

  time.setTimeScale(0.5f);
  time.beginFrame(0.04f);
  EXPECT_FLOAT_EQ(time.deltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 0.04f);
}

TEST(TimeTest, LongStallIsCutAndABrokenFrameTimeCountsAsNone) {
  eng::Time time;
  // The five-second stall is cut to kMaxFrame, which holds five steps instead of 250.
  EXPECT_EQ(time.beginFrame(5.0f), 5);
  EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), eng::Time::kMaxFrame);
  // NaN fails every comparison, so a check for negative values alone would let it through, and
  // adding it once would spoil the clocks for good.
  for (float broken : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_EQ(time.beginFrame(broken), 0);
    EXPECT_EQ(time.unscaledDeltaTime(), 0);
  }
  EXPECT_NEAR(time.realClock(), eng::Time::kMaxFrame, 1e-6);
}

// Code that runs in both phases reads one clock: inside the fixed-step phase
// the frame time is the step.
TEST(TimeTest, DeltaTimeIsTheStepInsideTheFixedStep) {
  eng::Time time;
  time.setTimeScale(0.5f);
  time.beginFrame(0.1f);
  time.setInFixedStep(true);
  // The step itself is not scaled. Outside the phase the value is 0.1 s times 0.5 again.
  EXPECT_FLOAT_EQ(time.deltaTime(), eng::Time::kFixedStep);
  time.setInFixedStep(false);
  EXPECT_FLOAT_EQ(time.deltaTime(), 0.05f);
}

TEST(SchedulerTest, SequencesWaitOnTheirOwnClock) {
  eng::Scheduler s;
  std::vector<std::string> log;
  double game = 0, real = 0;
  auto alive = [](std::uint64_t) { return true; };
  s.sequence()
      .then([&] { log.push_back("a"); })
      .wait(1.0f)
      .then([&] { log.push_back("b"); })
      .wait(0.5f, eng::Clock::Real)
      .then([&] { log.push_back("c"); });
  s.update(game, real, alive);
  EXPECT_EQ(log, std::vector<std::string>{"a"});
  // The game clock stands still (paused): only real time moves.
  real += 2;
  s.update(game, real, alive);
  EXPECT_EQ(log.size(), 1u);
  game += 1;
  s.update(game, real, alive);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  // The real-time wait begins only once b has run, so the two seconds that passed earlier do not
  // count towards it.
  real += 0.5;
  s.update(game, real, alive);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(s.pending(), 0u);
}

TEST(SchedulerTest, DeadOwnerDropsItsCalls) {
  eng::Scheduler s;
  bool called = false;
  s.after(
      0.1f, eng::Clock::Game, [&] { called = true; }, 42);
  // The call is due, as 1 is past 0.1, but its owner 42 is reported dead. The second update shows
  // that it was dropped and not merely delayed.
  s.update(1, 1, [](std::uint64_t id) { return id != 42; });
  s.update(2, 2, [](std::uint64_t id) { return id != 42; });
  EXPECT_FALSE(called);
}

TEST(RandomTest, SeededDrawsRepeatAndStayInRange) {
  eng::Random a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    int x = a.range(0, 6);
    EXPECT_EQ(x, b.range(0, 6));
    EXPECT_GE(x, 0);
    // Whole-number ranges leave out their upper end; float ranges may reach it.
    EXPECT_LT(x, 6);
    float f = a.range(-1.0f, 1.0f);
    EXPECT_EQ(f, b.range(-1.0f, 1.0f));
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
    eng::Vec3 p = a.insideUnitSphere();
    // The result is not needed, but both generators must make the same draws to stay in step.
    b.insideUnitSphere();
    EXPECT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f);
  }
  EXPECT_EQ(a.range(5, 5), 5) << "an empty range gives its start";
}

}  // namespace
