/*
 * Checks how animation documents become an AnimatorController and how bad ones are refused. One
 * test reads a full document and follows names, defaults, lengths and events into the parsed form.
 * Another goes through real files in a temporary directory. A table of broken documents then runs
 * through a single parameterized test, which expects a ContentError naming both the source and the
 * problem. Most of those documents come from a helper that wraps the broken part in a valid frame,
 * so the rest of the document gives no cause for complaint.
 */
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "engine/core/content_error.h"

namespace eng::test {
namespace {

// The document mixes written and omitted keys, so the checks cover both the values read and the
// defaults filled in.
TEST(AnimatorControllerTest, ReadsAFullDocument) {
  auto c = controllerFrom(R"({
    "parameters": [{"name": "Hit", "type": "trigger"}, {"name": "HP", "type": "int", "default": 3},
                   {"name": "Rate", "type": "float", "default": 0.5}, {"name": "On", "type": "bool", "default": true}],
    "defaultState": "Idle",
    "states": [
      {"name": "Idle", "sprite": "idle"},
      {"name": "Blink", "clip": ["b0", "b1", "b2"], "fps": 6, "loop": true, "speed": 2, "speedParameter": "Rate",
       "events": [{"time": 0.4, "operation": "late"}, {"time": 0.1, "operation": "Body.early", "argument": "x"}]},
      {"name": "Gone", "length": 0.75}
    ],
    "transitions": [
      {"from": "Blink", "to": "Idle", "exitTime": 0.5},
      {"from": "Any", "to": "Blink", "canTransitionToSelf": true,
       "conditions": [{"parameter": "Hit", "mode": "if"}, {"parameter": "HP", "mode": "greater", "threshold": 0}]}
    ]
  })");
  ASSERT_EQ(c->parameters.size(), 4u);
  EXPECT_EQ(c->parameters[1].defaultValue, 3);
  // Defaults are stored as numbers whatever the parameter type, so a bool's true reads back as 1.
  EXPECT_EQ(c->parameters[3].defaultValue, 1);
  // The default state is resolved from its name to an index while loading.
  EXPECT_EQ(c->defaultState, c->stateIndex("Idle"));

  const AnimatorState& idle = c->states[0];
  // A single "sprite" becomes a clip of one frame, so both spellings end in the same list.
  EXPECT_EQ(idle.frames, std::vector<std::string>{"idle"});
  EXPECT_FLOAT_EQ(idle.length, 1.0f / 12);  // one frame at the default 12 fps

  const AnimatorState& blink = c->states[1];
  // Three frames at 6 fps last 3 / 6 = 0.5 seconds. The state's speed of 2 is kept apart and does
  // not shorten the length.
  EXPECT_FLOAT_EQ(blink.length, 0.5f);
  EXPECT_TRUE(blink.loop);
  EXPECT_EQ(blink.speed, 2);
  // The speed parameter is also held as an index into the parameter list, here 2.
  EXPECT_EQ(blink.speedParameter, c->parameterIndex("Rate"));
  ASSERT_EQ(blink.events.size(), 2u);
  EXPECT_EQ(blink.events[0].operation, "Body.early");  // sorted by time
  EXPECT_EQ(blink.events[0].argument, "x");

  // A state may have a length and no frames: it takes up time but shows no sprite.
  EXPECT_TRUE(c->states[2].frames.empty());
  EXPECT_FLOAT_EQ(c->states[2].length, 0.75f);

  // Transitions are grouped by the index of their source state, and Blink is state 1.
  ASSERT_EQ(c->transitions[1].size(), 1u);
  EXPECT_TRUE(c->transitions[1][0].hasExitTime);
  EXPECT_FLOAT_EQ(c->transitions[1][0].exitTime, 0.5f);
  // Transitions from "Any" belong to no single state, so they sit in a list of their own.
  ASSERT_EQ(c->anyTransitions.size(), 1u);
  const AnimatorTransition& any = c->anyTransitions[0];
  // Without an "exitTime" key the transition has no exit point and depends on its conditions
  // alone.
  EXPECT_FALSE(any.hasExitTime);
  EXPECT_TRUE(any.canTransitionToSelf);
  ASSERT_EQ(any.conditions.size(), 2u);
  EXPECT_EQ(any.conditions[1].mode, ConditionMode::Greater);
  // An unknown name gives -1 and does not throw, so a caller must test the index before using it.
  EXPECT_EQ(c->stateIndex("Nope"), -1);
  EXPECT_EQ(c->parameterIndex("Nope"), -1);
}

TEST(AnimatorControllerTest, LoadsFromFileAndNamesTheFileOnFailure) {
  // The process id keeps test processes that run at the same time out of each other's files.
  auto dir = std::filesystem::temp_directory_path() / ("grubbles_anim_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto good = dir / "door.anim.json";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the next line loads it.
  std::ofstream(good) << R"({"defaultState": "Idle", "states": [{"name": "Idle"}]})";
  EXPECT_EQ(AnimatorController::load(good)->sourceName, good.string());

  auto broken = dir / "broken.anim.json";
  // Cut off inside the array, so this fails in the JSON parser before a rule about states can
  // apply.
  std::ofstream(broken) << "{\"states\": [";
  // Unparsable text and a file that does not exist must both surface as a ContentError with the
  // path that was asked for.
  for (const auto& path : {broken, dir / "missing.anim.json"}) {
    try {
      AnimatorController::load(path);
      // ADD_FAILURE records the failure without leaving the test, so the second path is still
      // tried and the directory is still removed.
      ADD_FAILURE() << "loaded " << path;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), path.string());
    }
  }
  std::filesystem::remove_all(dir);
}

// One row of the table: a document and the complaint it must cause.
struct BadDocument {
  // Becomes the test's name suffix, so it must be unique in the table and hold nothing but
  // letters, digits and underscores.
  std::string name;
  std::string json;
  std::string problem;  // must appear in the message
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const BadDocument& d, std::ostream* out) { *out << d.name; }

// A valid frame around the parts a case breaks.
std::string doc(const std::string& states, const std::string& transitions = "") {
  // State A gets two frames at the default 12 fps, so it lasts 1/6 second and does not loop. Extra
  // states follow A after a comma; with none given, the comma must go too or the JSON would not
  // parse. The three parameters differ in type, so a case can pair a condition mode with a type it
  // does not fit.
  return R"({"parameters": [{"name": "Go", "type": "trigger"}, {"name": "Hp", "type": "int"},
                            {"name": "Rate", "type": "float"}],
             "defaultState": "A", "states": [{"name": "A", "clip": ["a0", "a1"]})" +
         (states.empty() ? "" : ", " + states) + R"(], "transitions": [)" + transitions + "]}";
}

class BadDocumentTest : public testing::TestWithParam<BadDocument> {};

TEST_P(BadDocumentTest, IsRejectedWithTheProblemNamed) {
  try {
    controllerFrom(GetParam().json);
    // Reached if the document loads without a complaint. FAIL returns from the test and does not
    // throw, so the handler below does not see it.
    FAIL() << "accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "test.anim.json");
    // Looks for a part of the message, so a case can give just the words that matter; on failure
    // the whole message is printed.
    EXPECT_NE(std::string(e.what()).find(GetParam().problem), std::string::npos) << e.what();
  }
}

// Cases about top-level keys, parameters or the default state spell out the whole document,
// because doc() fixes those parts; the others pass it just the broken state or transition. Where a
// message has a place in it, the expected text includes it, such as "state \"B\", event 0".
// ExitPastNonLoopingEnd relies on A not looping: an exit time of 2 means two passes, and A has
// one. The closing lambda names the tests after their cases.
INSTANTIATE_TEST_SUITE_P(
    Documents, BadDocumentTest,
    testing::Values(
        BadDocument{"NotAnObject", "[]", "expected an object"},
        BadDocument{"NoStates", R"({"defaultState": "A", "states": []})", "no states"},
        BadDocument{"MissingDefault", R"({"states": [{"name": "A"}]})", "missing \"defaultState\""},
        BadDocument{"UnknownDefault", R"({"defaultState": "B", "states": [{"name": "A"}]})",
                    "unknown default state \"B\""},
        BadDocument{"UnknownTopKey", R"({"defaultState": "A", "states": [{"name": "A"}], "layers": []})",
                    "unknown key \"layers\""},
        BadDocument{
            "UnknownParameterType",
            R"({"parameters": [{"name": "X", "type": "string"}], "defaultState": "A", "states": [{"name": "A"}]})",
            "parameter \"X\": unknown parameter type \"string\""},
        BadDocument{
            "DefaultOfWrongType",
            R"({"parameters": [{"name": "X", "type": "int", "default": 1.5}], "defaultState": "A", "states": [{"name": "A"}]})",
            "parameter \"X\": \"default\" must be an integer"},
        BadDocument{
            "ParameterTwice",
            R"({"parameters": [{"name": "X", "type": "int"}, {"name": "X", "type": "bool"}], "defaultState": "A", "states": [{"name": "A"}]})",
            "parameter \"X\" declared twice"},
        BadDocument{"StateTwice", doc(R"({"name": "A"})"), "state \"A\" declared twice"},
        BadDocument{"StateNamedAny", doc(R"({"name": "Any"})"), "reserved"},
        BadDocument{"NegativeFps", doc(R"({"name": "B", "clip": ["b"], "fps": -5})"),
                    "state \"B\": \"fps\" must be positive, got -5"},
        BadDocument{"ZeroFps", doc(R"({"name": "B", "fps": 0})"), "\"fps\" must be positive"},
        BadDocument{"NegativeLength", doc(R"({"name": "B", "length": -1})"), "\"length\" must not be negative"},
        BadDocument{"NegativeSpeed", doc(R"({"name": "B", "speed": -1})"), "\"speed\" must not be negative"},
        BadDocument{"LoopWithoutLength", doc(R"({"name": "B", "loop": true})"),
                    "looping state needs a positive length"},
        BadDocument{"LoopNotBool", doc(R"({"name": "B", "loop": "yes"})"), "\"loop\" must be true or false"},
        BadDocument{"FpsNotNumber", doc(R"({"name": "B", "fps": "12"})"), "\"fps\" must be a number"},
        BadDocument{"ClipAndSprite", doc(R"({"name": "B", "clip": ["b"], "sprite": "c"})"), "not both"},
        BadDocument{"ClipNotNames", doc(R"({"name": "B", "clip": [3]})"), "\"clip\" must list sprite frame names"},
        BadDocument{"TypoInStateKey", doc(R"({"name": "B", "speedParamater": "Rate"})"),
                    "state \"B\": unknown key \"speedParamater\""},
        BadDocument{"UnknownSpeedParameter", doc(R"({"name": "B", "speedParameter": "Fast"})"),
                    "unknown speed parameter \"Fast\""},
        BadDocument{"SpeedParameterNotFloat", doc(R"({"name": "B", "speedParameter": "Hp"})"), "must be a float"},
        BadDocument{"EventPastLength",
                    doc(R"({"name": "B", "length": 1, "events": [{"time": 1.5, "operation": "x"}]})"),
                    "state \"B\", event 0: time 1.5 s is outside the state (0..1 s)"},
        BadDocument{"EventWithoutTime", doc(R"({"name": "B", "length": 1, "events": [{"operation": "x"}]})"),
                    "missing \"time\""},
        BadDocument{"EventWithoutOperation", doc(R"({"name": "B", "length": 1, "events": [{"time": 0}]})"),
                    "missing \"operation\""},
        BadDocument{"UnknownTargetState", doc("", R"({"from": "A", "to": "Run", "exitTime": 1})"),
                    "transition 0 (A -> Run): unknown state \"Run\""},
        BadDocument{"UnknownSourceState", doc("", R"({"from": "Walk", "to": "A", "exitTime": 1})"),
                    "unknown state \"Walk\""},
        BadDocument{"UnknownConditionParameter",
                    doc("", R"({"from": "Any", "to": "A", "conditions": [{"parameter": "Jump", "mode": "if"}]})"),
                    "transition 0 (Any -> A), condition 0: unknown parameter \"Jump\""},
        BadDocument{"UnknownMode",
                    doc("", R"({"from": "Any", "to": "A", "conditions": [{"parameter": "Go", "mode": "when"}]})"),
                    "unknown condition mode \"when\""},
        BadDocument{"IfOnInt",
                    doc("", R"({"from": "Any", "to": "A", "conditions": [{"parameter": "Hp", "mode": "if"}]})"),
                    "mode \"if\" does not fit int parameter \"Hp\""},
        BadDocument{
            "EqualsOnFloat",
            doc("",
                R"({"from": "Any", "to": "A", "conditions": [{"parameter": "Rate", "mode": "equals", "threshold": 1}]})"),
            "mode \"equals\" does not fit float parameter \"Rate\""},
        BadDocument{"MissingThreshold",
                    doc("", R"({"from": "Any", "to": "A", "conditions": [{"parameter": "Hp", "mode": "less"}]})"),
                    "needs a \"threshold\""},
        BadDocument{
            "ThresholdOnTrigger",
            doc("", R"({"from": "Any", "to": "A", "conditions": [{"parameter": "Go", "mode": "if", "threshold": 1}]})"),
            "takes no \"threshold\""},
        BadDocument{
            "FractionalIntThreshold",
            doc("",
                R"({"from": "Any", "to": "A", "conditions": [{"parameter": "Hp", "mode": "equals", "threshold": 0.5}]})"),
            "\"threshold\" must be an integer"},
        BadDocument{"AlwaysFires", doc("", R"({"from": "A", "to": "A"})"), "neither conditions nor an exit time"},
        BadDocument{"ExitTimeButNoExit", doc("", R"({"from": "A", "to": "A", "hasExitTime": false, "exitTime": 1})"),
                    "\"hasExitTime\" is false"},
        BadDocument{"ExitPastNonLoopingEnd", doc("", R"({"from": "A", "to": "A", "exitTime": 2})"),
                    "past the end of non-looping state \"A\""},
        BadDocument{"NegativeExitTime", doc("", R"({"from": "A", "to": "A", "exitTime": -0.5})"),
                    "\"exitTime\" must not be negative"}),
    [](const testing::TestParamInfo<BadDocument>& info) { return info.param.name; });

}  // namespace
}  // namespace eng::test
