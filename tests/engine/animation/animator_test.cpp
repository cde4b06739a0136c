/*
 * Checks how an Animator moves between states as time passes and parameters change. The tests set
 * parameters, call update with a chosen step and then look at the state, the time within it and
 * the sprite. They cover triggers, exit times, conditions, speed, jumps and bad parameter names.
 * Many expected times are what is left of a step after a transition has used part of it, so they
 * depend on the step sizes as well as on the documents.
 */
#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "engine/core/log.h"

namespace eng::test {
namespace {

// A player body: idle until hit, a one-second hit flash, back to idle.
const char* kBody = R"({
  "parameters": [{"name": "Hit", "type": "trigger"}, {"name": "Dead", "type": "bool"}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": ["idle0", "idle1"], "fps": 2, "loop": true},
    {"name": "Hurt", "clip": ["hurt0", "hurt1", "hurt2", "hurt3"], "fps": 4},
    {"name": "Dying", "length": 2}
  ],
  "transitions": [
    {"from": "Any", "to": "Dying", "conditions": [{"parameter": "Dead", "mode": "if"}]},
    {"from": "Idle", "to": "Hurt", "conditions": [{"parameter": "Hit", "mode": "if"}]},
    {"from": "Hurt", "to": "Idle", "exitTime": 1}
  ]
})";

TEST(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
  Animator a(controllerFrom(kBody));
  a.setTrigger("Hit");
  // getBool also reads a trigger, and is true while it waits to be used.
  EXPECT_TRUE(a.getBool("Hit"));
  a.update(0.1f);
  EXPECT_TRUE(a.isInState("Hurt"));
  EXPECT_FALSE(a.getBool("Hit"));
  EXPECT_FLOAT_EQ(a.stateTime(), 0.1f);  // the new state plays the whole frame

  // Set while no transition can use it: kept until Idle is back, then taken at once.
  a.setTrigger("Hit");
  // Hurt is now at 0.6 seconds. Its one way out needs the end of the clip, so the trigger stays
  // pending.
  a.update(0.5f);
  EXPECT_TRUE(a.isInState("Hurt"));
  EXPECT_TRUE(a.getBool("Hit"));
  a.update(0.5f);  // Hurt ends at 1.0, Idle takes Hit in the same update
  EXPECT_TRUE(a.isInState("Hurt"));
  // 0.6 + 0.5 passes Hurt's end at 1.0 by 0.1, Idle uses no time, and the fresh Hurt gets that
  // 0.1.
  EXPECT_NEAR(a.stateTime(), 0.1f, 1e-5);
  EXPECT_FALSE(a.getBool("Hit"));

  a.setTrigger("Hit");
  a.resetTrigger("Hit");
  // 0.1 + 1.0 runs past Hurt's end again, but with the trigger withdrawn the animator stays in
  // Idle.
  a.update(1.0f);
  EXPECT_TRUE(a.isInState("Idle"));
}

TEST(AnimatorTest, ExitTimeCarriesTheRestOfTheFrameIntoTheNextState) {
  Animator a(controllerFrom(kBody));
  a.play("Hurt");
  a.update(0.99f);
  EXPECT_TRUE(a.isInState("Hurt"));
  // 0.99 seconds at 4 fps is 3.96 frames, still the last one, index 3.
  EXPECT_EQ(a.currentSprite(), "hurt3");
  a.update(0.26f);
  EXPECT_TRUE(a.isInState("Idle"));
  // 0.99 + 0.26 = 1.25: one second belongs to Hurt and the rest to Idle.
  EXPECT_NEAR(a.stateTime(), 0.25f, 1e-5);
}

TEST(AnimatorTest, AnyStateTransitionsComeFirstAndSkipTheCurrentState) {
  Animator a(controllerFrom(kBody));
  a.setTrigger("Hit");
  a.setBool("Dead", true);
  // Both Idle to Hurt and Any to Dying could be taken here; the Any transition wins.
  a.update(0.5f);
  EXPECT_TRUE(a.isInState("Dying"));
  EXPECT_TRUE(a.getBool("Hit"));  // the Idle transition was never taken
  // Dead is still true, but the Any transition leads to the current state and does not allow
  // self-transitions, so it is passed over.
  a.update(0.5f);
  EXPECT_TRUE(a.isInState("Dying"));
  EXPECT_FLOAT_EQ(a.stateTime(), 1.0f);  // not restarted while Dead stays true
  // Dying has a length but no frames, so there is no sprite to name.
  EXPECT_EQ(a.currentSprite(), "");
}

TEST(AnimatorTest, AnyStateMayRestartTheCurrentStateWhenAllowed) {
  Animator a(controllerFrom(R"({
    "parameters": [{"name": "Reset", "type": "trigger"}],
    "defaultState": "Beat",
    "states": [{"name": "Beat", "length": 1, "loop": true, "events": [{"time": 0, "operation": "thump"}]}],
    "transitions": [{"from": "Any", "to": "Beat", "canTransitionToSelf": true,
                     "conditions": [{"parameter": "Reset", "mode": "if"}]}]
  })"));
  EXPECT_EQ(operations(a.update(0.6f)), std::vector<std::string>{"thump"});
  a.setTrigger("Reset");
  // Without the restart the state would stand at 0.7 and fire nothing. Entering it again sets the
  // time back and repeats the time-0 event.
  EXPECT_EQ(operations(a.update(0.1f)), std::vector<std::string>{"thump"});
  EXPECT_NEAR(a.stateTime(), 0.1f, 1e-6);
  EXPECT_FALSE(a.getBool("Reset"));
}

// One comparison: a parameter of the given type and value, a condition, and whether the transition
// should be taken.
struct ConditionCase {
  std::string name;
  std::string type;
  std::string mode;
  // Left out of the document for "if" and "ifNot", which take no threshold.
  double threshold;
  double value;
  bool passes;
};

void PrintTo(const ConditionCase& c, std::ostream* out) { *out << c.name; }

class ConditionTest : public testing::TestWithParam<ConditionCase> {};

TEST_P(ConditionTest, DecidesTheTransition) {
  const ConditionCase& c = GetParam();
  // Int thresholds are written without a decimal point, because the loader wants an integer there;
  // the float case below replaces the text with a decimal one.
  std::string threshold =
      c.mode == "if" || c.mode == "ifNot" ? "" : ", \"threshold\": " + std::to_string(int(c.threshold));
  if (c.type == "float") threshold = ", \"threshold\": " + std::to_string(c.threshold);
  // The smallest machine that shows the result: A leads to B on this one condition, with no exit
  // time to wait for.
  Animator a(controllerFrom(R"({"parameters": [{"name": "P", "type": ")" + c.type + R"("}],
    "defaultState": "A", "states": [{"name": "A"}, {"name": "B"}],
    "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "P", "mode": ")" +
                            c.mode + "\"" + threshold + "}]}]}"));
  if (c.type == "bool") a.setBool("P", c.value != 0);
  if (c.type == "int") a.setInt("P", int(c.value));
  if (c.type == "float") a.setFloat("P", float(c.value));
  a.update(0.01f);
  EXPECT_EQ(a.isInState("B"), c.passes);
}

// The cases come in pairs, one that passes and one that fails. For int "greater" and "less" the
// failing case has the value equal to the threshold, which pins both comparisons as strict: 3 > 2
// passes, 2 > 2 does not.
INSTANTIATE_TEST_SUITE_P(Modes, ConditionTest,
                         testing::Values(ConditionCase{"BoolIfTrue", "bool", "if", 0, 1, true},
                                         ConditionCase{"BoolIfFalse", "bool", "if", 0, 0, false},
                                         ConditionCase{"BoolIfNotFalse", "bool", "ifNot", 0, 0, true},
                                         ConditionCase{"BoolIfNotTrue", "bool", "ifNot", 0, 1, false},
                                         ConditionCase{"IntGreater", "int", "greater", 2, 3, true},
                                         ConditionCase{"IntGreaterEqualFails", "int", "greater", 2, 2, false},
                                         ConditionCase{"IntLess", "int", "less", 1, 0, true},
                                         ConditionCase{"IntLessEqualFails", "int", "less", 1, 1, false},
                                         ConditionCase{"IntEquals", "int", "equals", 4, 4, true},
                                         ConditionCase{"IntEqualsOther", "int", "equals", 4, 5, false},
                                         ConditionCase{"IntNotEqual", "int", "notEqual", 4, 5, true},
                                         ConditionCase{"IntNotEqualSame", "int", "notEqual", 4, 4, false},
                                         ConditionCase{"FloatGreater", "float", "greater", 0.5, 0.75, true},
                                         ConditionCase{"FloatGreaterBelow", "float", "greater", 0.5, 0.25, false},
                                         ConditionCase{"FloatLess", "float", "less", 0.5, 0.25, true},
                                         ConditionCase{"FloatLessAbove", "float", "less", 0.5, 0.75, false}),
                         [](const testing::TestParamInfo<ConditionCase>& info) { return info.param.name; });

// A looping spin whose exit at half a pass needs a bool.
const char* kSpin = R"({
  "parameters": [{"name": "Stop", "type": "bool"}],
  "defaultState": "Spin",
  "states": [{"name": "Spin", "clip": ["s0", "s1", "s2", "s3"], "fps": 4, "loop": true}, {"name": "Idle", "length": 5}],
  "transitions": [{"from": "Spin", "to": "Idle", "exitTime": 0.5, "conditions": [{"parameter": "Stop", "mode": "if"}]}]
})";

TEST(AnimatorTest, LoopingExitTimeBelowOneWaitsForTheNextPass) {
  Animator a(controllerFrom(kSpin));
  // Passes the exit point at 0.5 while Stop is still false, so that chance is lost.
  a.update(0.75f);
  a.setBool("Stop", true);
  a.update(0.5f);  // 1.25: the point at 0.5 has gone by
  EXPECT_TRUE(a.isInState("Spin"));
  EXPECT_NEAR(a.normalizedTime(), 1.25f, 1e-5);
  // The sprite follows the position within the pass: 0.25 * 4 fps is frame 1.
  EXPECT_EQ(a.currentSprite(), "s1");
  a.update(0.5f);  // reaches 1.5 after 0.25 s
  EXPECT_TRUE(a.isInState("Idle"));
  // The step would end at 1.75; leaving at 1.5 hands the last 0.25 to Idle.
  EXPECT_NEAR(a.stateTime(), 0.25f, 1e-5);
}

TEST(AnimatorTest, LongFrameStopsAtTheExitPointOfAnyPass) {
  Animator a(controllerFrom(kSpin));
  a.setBool("Stop", true);
  a.update(3.0f);
  EXPECT_TRUE(a.isInState("Idle"));
  // The exit is taken at 0.5 in the first pass, although the step is long enough for three, and
  // Idle receives 3.0 - 0.5.
  EXPECT_NEAR(a.stateTime(), 2.5f, 1e-5);
}

TEST(AnimatorTest, SingleExitPointStaysOpenAfterTheClipEnds) {
  Animator a(controllerFrom(R"({
    "parameters": [{"name": "Go", "type": "trigger"}],
    "defaultState": "Close",
    "states": [{"name": "Close", "clip": ["c0", "c1"], "fps": 4}, {"name": "Closed"}],
    "transitions": [{"from": "Close", "to": "Closed", "exitTime": 1, "conditions": [{"parameter": "Go", "mode": "if"}]}]
  })"));
  a.update(2.0f);
  EXPECT_TRUE(a.isInState("Close"));
  EXPECT_FLOAT_EQ(a.stateTime(), 0.5f);  // a non-looping clip stops at its end
  EXPECT_FLOAT_EQ(a.normalizedTime(), 1.0f);
  EXPECT_EQ(a.currentSprite(), "c1");
  // Unlike in a looping state, the exit point does not come round again here, so it has to stay
  // open for a late trigger.
  a.setTrigger("Go");
  a.update(0.1f);
  EXPECT_TRUE(a.isInState("Closed"));
}

TEST(AnimatorTest, SpeedScalesTimeAndZeroFreezes) {
  auto c = controllerFrom(R"({
    "parameters": [{"name": "Rate", "type": "float", "default": 1}],
    "defaultState": "Blink",
    "states": [{"name": "Blink", "length": 10, "speed": 2, "speedParameter": "Rate"}]
  })");
  Animator a(c);
  a.update(1.0f);
  // Time advances by the step times the state speed, the parameter and the animator's own speed: 1
  // * 2 * 1 * 1 = 2.
  EXPECT_FLOAT_EQ(a.stateTime(), 2.0f);
  a.setFloat("Rate", 0.25f);
  a.update(1.0f);
  EXPECT_FLOAT_EQ(a.stateTime(), 2.5f);
  a.setSpeed(4);
  a.update(1.0f);
  // 4 * 2 * 0.25 adds 2 to the 2.5 already reached.
  EXPECT_FLOAT_EQ(a.stateTime(), 4.5f);
  a.setSpeed(0);
  a.update(1.0f);
  EXPECT_FLOAT_EQ(a.stateTime(), 4.5f);
  EXPECT_FLOAT_EQ(a.currentStateLength(), 10.0f);  // the length ignores speed
  a.setSpeed(-1);
  // A negative speed is held at 0, so time cannot run backwards.
  EXPECT_EQ(a.speed(), 0);
}

TEST(AnimatorTest, DisabledAnimatorStandsStill) {
  Animator a(controllerFrom(kBody));
  a.setEnabled(false);
  // Parameters can still be set while disabled; the trigger is kept and takes effect in the first
  // update after enabling.
  a.setTrigger("Hit");
  EXPECT_TRUE(a.update(1.0f).empty());
  EXPECT_TRUE(a.isInState("Idle"));
  EXPECT_EQ(a.stateTime(), 0);
  a.setEnabled(true);
  a.update(0.1f);
  EXPECT_TRUE(a.isInState("Hurt"));
}

TEST(AnimatorTest, PlayJumpsAndIgnoresUnknownStates) {
  Animator a(controllerFrom(kBody));
  // The second argument is a share of the state's length. Hurt lasts one second, so 0.5 starts at
  // 0.5 seconds, on frame 0.5 * 4 = 2.
  a.play("Hurt", 0.5f);
  EXPECT_TRUE(a.isInState("Hurt"));
  EXPECT_FLOAT_EQ(a.stateTime(), 0.5f);
  EXPECT_EQ(a.currentSprite(), "hurt2");
  // An unknown name leaves the current state as it is.
  a.play("Nowhere");
  EXPECT_EQ(a.currentStateName(), "Hurt");
  a.play("Idle", 1.25f);  // loops may start past their first pass
  // Idle lasts 2 / 2 = 1 second, so 1.25 wraps to 0.25, which at 2 fps is still frame 0.
  EXPECT_FLOAT_EQ(a.stateTime(), 0.25f);
  EXPECT_EQ(a.currentSprite(), "idle0");
}

TEST(AnimatorTest, UnknownOrMistypedParametersAreIgnoredWithOneWarning) {
  std::vector<std::string> warnings;
  // The sink writes to a local vector by reference, so the previous one must be put back before
  // this test returns.
  LogSink previous = setLogSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Warning) warnings.emplace_back(text);
  });
  Animator a(controllerFrom(kBody));
  a.setTrigger("Jump");
  a.setTrigger("Jump");
  a.setFloat("Jump", 1);
  a.setInt("Dead", 3);  // a bool
  a.update(0.1f);
  // Restored before the checks: a failing ASSERT returns early, and warnings from the lookups
  // below must not be counted.
  setLogSink(previous);
  EXPECT_TRUE(a.isInState("Idle"));
  EXPECT_FALSE(a.hasParameter("Jump"));
  EXPECT_FALSE(a.getBool("Dead"));
  EXPECT_EQ(a.getInt("Jump"), 0);
  // Three calls with "Jump" give one warning and the mistyped "Dead" gives the other.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("Jump"), std::string::npos);
  EXPECT_NE(warnings[1].find("Dead"), std::string::npos);
}

TEST(AnimatorTest, TransitionCycleIsCutOffEachUpdate) {
  Animator a(controllerFrom(R"({
    "defaultState": "A",
    "states": [{"name": "A", "events": [{"time": 0, "operation": "a"}]}, {"name": "B"}],
    "transitions": [{"from": "A", "to": "B", "exitTime": 1}, {"from": "B", "to": "A", "exitTime": 1}]
  })"));
  // Neither state takes up time and both leave at their end, so without a cap this update would
  // not finish.
  auto fired = a.update(0.1f);
  // Entry event plus one per arrival in A: A->B->A... stops after the cap.
  EXPECT_EQ(fired.size(), 1u + Animator::kMaxTransitionsPerUpdate / 2);
  // An even number of moves from A ends in A again; with a cap of 8 there would be 4 arrivals and
  // 5 events.
  EXPECT_TRUE(a.isInState("A"));
}

}  // namespace
}  // namespace eng::test
