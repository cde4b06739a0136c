/*
 * Checks how button and axis bindings are built, from the built-in defaults or from JSON. load()
 * takes a path and falls back to the defaults when the file is absent, while parse() takes the
 * text and a name to report. Both turn malformed content into a ContentError that carries the file
 * and the problem, so a bad file is never replaced by the defaults in silence. The tests go from
 * the defaults and the shipped file, through name folding, to the errors.
 */
#include "engine/input/input_bindings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/content_error.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// The path is built from a directory fixed at compile time, so the file in the source tree is the
// one checked.
const fs::path kShippedFile = fs::path(GRUBBLES_SOURCE_DIR) / "assets/input/bindings.json";

TEST(InputBindings, DefaultsWhenTheFileIsAbsent) {
  // Even a missing directory counts as an absent file, not as an error.
  EXPECT_EQ(InputBindings::load(fs::temp_directory_path() / "grubbles-no-such-dir/bindings.json"),
            InputBindings::defaults());
}

TEST(InputBindings, ShippedFileMatchesTheDefaults) {
  ASSERT_TRUE(fs::exists(kShippedFile));
  // The bindings exist twice, in code and in this JSON file. A change to one must be made in the
  // other too, or this comparison fails.
  EXPECT_EQ(InputBindings::load(kShippedFile), InputBindings::defaults());
}

TEST(InputBindings, DefaultsBindWhatThePlayerNeeds) {
  InputBindings b = InputBindings::defaults();
  for (const char* name : {"Fire1", "Use", "Pause", "CraftingMenu", "SwitchWeapon", "Reload"})
    EXPECT_NE(b.findButton(name), nullptr) << name;
  ASSERT_NE(b.findAxis("Vertical"), nullptr);
  // The sign is flipped because a stick pushed up reports a negative value, while up is the
  // positive side of this axis.
  EXPECT_TRUE(b.findAxis("Vertical")->invertGamepad);
  EXPECT_EQ(b.findButton("fire1"), nullptr);  // Button names are exact.
}

TEST(InputBindings, NamesAreFoldedToLowerCase) {
  InputBindings b = InputBindings::parse(
      R"({"buttons": {"Go": {"keys": ["ESCAPE", "left", "`"], "gamepad": ["LeftShoulder"]}},
          "axes": {"Turn": {"positive": ["Keypad 6"], "gamepadAxis": "RightX"}}})",
      "custom.json");
  // Only the names of controls are folded. The button's own name, Go, keeps its case and is looked
  // up exactly.
  EXPECT_EQ(b.findButton("Go")->keys, (std::vector<std::string>{"escape", "left", "`"}));
  EXPECT_EQ(b.findButton("Go")->gamepadButtons, (std::vector<std::string>{"leftshoulder"}));
  EXPECT_EQ(b.findAxis("Turn")->positiveKeys, (std::vector<std::string>{"keypad 6"}));
  EXPECT_EQ(b.findAxis("Turn")->gamepadAxis, "rightx");
  // A field left out takes its default, here no inversion.
  EXPECT_FALSE(b.findAxis("Turn")->invertGamepad);
}

TEST(InputBindings, MalformedContentNamesTheFileAndTheProblem) {
  struct Case {
    const char* json;
    const char* problem;
  };
  // Apart from its one mistake each text is valid, down to the empty "axes" or "buttons" that must
  // be present, so the message can only be about that mistake. The texts expected here are
  // fragments, which leaves the rest of a message free to change.
  const Case cases[] = {
      {R"({"buttons": {)", "not valid JSON"},
      {R"([1, 2])", "must hold a JSON object"},
      {R"({"axes": {}})", "missing \"buttons\""},
      {R"({"buttons": {}})", "missing \"axes\""},
      {R"({"buttons": {"Use": {"mouse": [1e400]}}, "axes": {}})", "not valid JSON"},  // beyond a double
      {R"({"buttons": [], "axes": {}})", "\"buttons\" must be an object"},
      {R"({"buttons": {}, "axes": {}, "mice": 1})", "unknown field \"mice\""},
      {R"({"buttons": {"Fire1": 3}, "axes": {}})", "button \"Fire1\" must be an object"},
      {R"({"buttons": {"Fire1": {"kyes": ["E"]}}, "axes": {}})", "button \"Fire1\" has unknown field \"kyes\""},
      {R"({"buttons": {"Use": {"keys": "E"}}, "axes": {}})", "field \"keys\" must be a list"},
      {R"({"buttons": {"Use": {"keys": [5]}}, "axes": {}})", "field \"keys\" must hold strings"},
      {R"({"buttons": {"Use": {"keys": ["Ee"]}}, "axes": {}})", "button \"Use\" has unknown key \"Ee\""},
      {R"({"buttons": {"Fire1": {"mouse": [6]}}, "axes": {}})", "button numbers 1 to 5"},
      {R"({"buttons": {"Fire1": {"mouse": ["left"]}}, "axes": {}})", "button numbers 1 to 5"},
      {R"({"buttons": {"Use": {"gamepad": ["z"]}}, "axes": {}})", "unknown gamepad button \"z\""},
      {R"({"buttons": {"Fire1": {"gamepadAxes": ["trigger"]}}, "axes": {}})", "unknown gamepad axis \"trigger\""},
      {R"({"buttons": {}, "axes": {"Vertical": {"negative": ["Dwn"]}}})", "axis \"Vertical\" has unknown key \"Dwn\""},
      {R"({"buttons": {}, "axes": {"Vertical": {"gamepadAxis": "middley"}}})", "unknown gamepad axis \"middley\""},
      {R"({"buttons": {}, "axes": {"Vertical": {"invertGamepad": "yes"}}})", "must be true or false"},
      {R"({"buttons": {"Pause": {"keys": ["P"], "lockedKeys": ["Escape"]}}, "axes": {}})",
       "locks key \"escape\", which is not among its keys"},
      {R"({"buttons": {}, "axes": {"Vertical": {"positiveGamepad": ["leftx"]}}})", "unknown gamepad button \"leftx\""},
  };
  for (const Case& c : cases) {
    try {
      // The file name is only a label for errors, as the content comes from the string. Reaching
      // the next line means the bad text was accepted.
      InputBindings::parse(c.json, "bad_bindings.json");
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const ContentError& e) {
      // The name is kept apart from the message, so a caller can read the file without searching
      // the text.
      EXPECT_EQ(e.file(), "bad_bindings.json");
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
  }
}

TEST(InputBindings, MalformedFileOnDiskThrowsWithItsPath) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("grubbles-input-test-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path file = dir / "bindings.json";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // load() opens the file.
  std::ofstream(file) << R"({"buttons": {"Use": {"keys": ["NotAKey"]}}, "axes": {}})";
  try {
    InputBindings::load(file);
    ADD_FAILURE() << "accepted a bad key";
  } catch (const ContentError& e) {
    // load() passes on the full path it was given, not just the file name.
    EXPECT_EQ(e.file(), file.string());
    EXPECT_NE(std::string(e.what()).find("NotAKey"), std::string::npos) << e.what();
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace eng
