/*
 * Checks which animation events an update returns, and in what order. The tests share a document
 * in which a half-second wind-up hands over to a looping one-second walk, so a single update can
 * cross an event, a transition and the end of a pass. Event names are compared as lists, so a
 * missing, repeated or misplaced event fails the test.
 */
#include <gtest/gtest.h>

#include "animation_fixture.h"

namespace eng::test {
namespace {

using Names = std::vector<std::string>;

// A one-second walk cycle with footsteps, and a one-shot wind-up that hands
// over to it at its end.
const char* kWalk = R"({
  "parameters": [{"name": "Rate", "type": "float", "default": 1}],
  "defaultState": "WindUp",
  "states": [
    {"name": "WindUp", "length": 0.5, "events": [
      {"time": 0.5, "operation": "done"}, {"time": 0, "operation": "start", "argument": "go"},
      {"time": 0.25, "operation": "mid"}]},
    {"name": "Walk", "clip": ["w0", "w1", "w2", "w3"], "fps": 4, "loop": true, "speedParameter": "Rate", "events": [
      {"time": 0, "operation": "left"}, {"time": 0.5, "operation": "right"}, {"time": 1, "operation": "lap"}]}
  ],
  "transitions": [{"from": "WindUp", "to": "Walk", "exitTime": 1}]
})";

// Splits the time into equal updates and joins their events, so different step sizes can be
// compared.
Names play(Animator& a, float total, int steps) {
  Names all;
  for (int i = 0; i < steps; ++i)
    for (const std::string& op : operations(a.update(total / steps))) all.push_back(op);
  return all;
}

TEST(AnimatorEventsTest, FireOnceInOrderFromEntryAtTimeZero) {
  Animator a(controllerFrom(kWalk));
  // A step of zero still fires the events at time 0 of the state just entered.
  auto first = a.update(0);
  ASSERT_EQ(operations(first), Names{"start"});
  EXPECT_EQ(first[0].argument(), "go");
  EXPECT_TRUE(a.update(0).empty());  // entry events do not repeat
  EXPECT_EQ(operations(a.update(0.25f)), Names{"mid"});
  // This step reaches 0.5, where "done" fires and the exit time is met; Walk is entered in the
  // same update and fires its own time-0 event.
  EXPECT_EQ(operations(a.update(0.25f)), (Names{"done", "left"}));
  EXPECT_TRUE(a.isInState("Walk"));
}

TEST(AnimatorEventsTest, LoopFiresEachEventOncePerPass) {
  Animator a(controllerFrom(kWalk));
  // Jumping away before the first update also drops WindUp's pending "start".
  a.play("Walk");
  // The event at the very end of a pass and the start of the next both fire.
  EXPECT_EQ(play(a, 2.25f, 9), (Names{"left", "right", "lap", "left", "right", "lap", "left"}));
}

TEST(AnimatorEventsTest, OneBigStepMatchesManySmallOnes) {
  Animator small(controllerFrom(kWalk));
  Animator big(controllerFrom(kWalk));
  // Of the 3.25 seconds the wind-up takes 0.5; the other 2.75 are two full passes and a third that
  // gets beyond "right" at 0.5.
  Names expected = {"start", "mid", "done", "left", "right", "lap", "left", "right", "lap", "left", "right"};
  EXPECT_EQ(play(small, 3.25f, 130), expected);
  EXPECT_EQ(play(big, 3.25f, 1), expected);
  EXPECT_TRUE(big.isInState("Walk"));
  EXPECT_NEAR(big.stateTime(), 0.75f, 1e-5);
  // normalizedTime keeps counting passes, while stateTime above is the position within the current
  // one.
  EXPECT_NEAR(big.normalizedTime(), 2.75f, 1e-5);
  EXPECT_EQ(big.currentSprite(), "w3");
  EXPECT_EQ(small.currentSprite(), "w3");
}

TEST(AnimatorEventsTest, SpeedParameterChangesWhenEventsComeNotWhether) {
  Animator a(controllerFrom(kWalk));
  a.play("Walk");
  a.setFloat("Rate", 2);
  // At rate 2, half a second covers a whole pass.
  EXPECT_EQ(operations(a.update(0.5f)), (Names{"left", "right", "lap", "left"}));
  a.setFloat("Rate", 0);
  EXPECT_TRUE(a.update(5.0f).empty());
}

TEST(AnimatorEventsTest, PlayFiresEventsAtItsStartingTime) {
  Animator a(controllerFrom(kWalk));
  // An event exactly at the starting time fires; starting at 0.6, as below, leaves "right" behind.
  a.play("Walk", 0.5f);
  EXPECT_EQ(operations(a.update(0.1f)), (Names{"right"}));
  a.play("Walk", 0.6f);
  EXPECT_EQ(operations(a.update(0.5f)), (Names{"lap", "left"}));
}

TEST(AnimatorEventsTest, NonLoopingClipFiresItsLastEventOnceAndHolds) {
  Animator a(controllerFrom(R"({
    "defaultState": "Pop",
    "states": [{"name": "Pop", "clip": ["p0", "p1", "p2"], "fps": 10,
                "events": [{"time": 0.3, "operation": "Grubble.destroySelf"}]}]
  })"));
  // The clip lasts 3 / 10 = 0.3 seconds, so the event sits exactly on its end.
  EXPECT_EQ(operations(a.update(1.0f)), Names{"Grubble.destroySelf"});
  EXPECT_TRUE(a.update(1.0f).empty());
  EXPECT_EQ(a.currentSprite(), "p2");
  EXPECT_FLOAT_EQ(a.normalizedTime(), 1.0f);
}

TEST(AnimatorEventsTest, ReferenceOutlivesTheAnimator) {
  std::vector<AnimationEventRef> fired;
  {
    Animator a(controllerFrom(kWalk));
    // The references are read after the animator is gone, so they must not depend on its lifetime.
    fired = a.update(0);
  }
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].operation(), "start");
}

}  // namespace
}  // namespace eng::test
