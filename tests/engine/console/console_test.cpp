// The console's reading of a line (quotes group words, also across ';') and
// the gamepad commands that let a headless run play with a pad.
#include <gtest/gtest.h>

#include "engine/console/console.h"
#include "support/headless_app.h"

namespace {

using eng::Console;

// A quote switches grouping on or off without ending the word, so Sawed" "Off is one word, while a
// pair with nothing between still yields an empty word. Runs of spaces and tabs outside quotes
// separate words and add none of their own.
TEST(ConsoleSplit, QuotesGroupWordsAndVanish) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"give \"Machine Gun\"", {"give", "Machine Gun"}},
      {"set \"Global Light.GlobalLight2D.intensity\" 0.25", {"set", "Global Light.GlobalLight2D.intensity", "0.25"}},
      {"call X.Y.addWeapon \"50. Cal\" false", {"call", "X.Y.addWeapon", "50. Cal", "false"}},
      {"echo \"\"", {"echo", ""}},
      {"  key   w\tdown ", {"key", "w", "down"}},
      {"give Sawed\" \"Off", {"give", "Sawed Off"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Console::split(c.line), c.words) << c.line;
}

class ConsoleTest : public eng::testing::HeadlessAppTest {
 protected:
  Console& console() { return app->console(); }
  /// Queues `text` and returns what its commands printed, one line each.
  std::vector<std::string> printed(const std::string& text) {
    std::vector<std::string> lines;
    // The callback holds a reference to the local vector, so it is taken off again before
    // returning; left in place, later output would write to a vector that is gone.
    console().printLine = [&](const std::string& line) { lines.push_back(line); };
    console().queue(text);
    console().runQueued();
    console().printLine = nullptr;
    return lines;
  }
};

TEST_F(ConsoleTest, ASemicolonInsideQuotesStaysInItsCommand) {
  EXPECT_EQ(printed("echo \"a; b\"; echo c"), (std::vector<std::string>{"a; b", "c"}));
  // The open quote swallows the ';' and runs to the line break, so this is one echo followed by
  // the unknown command "next".
  EXPECT_EQ(printed("echo \"unclosed; echo next\nnext line"), (std::vector<std::string>{"unclosed; echo next"}))
      << "a line end closes a forgotten quote, so the next line is a command again";
  EXPECT_EQ(console().errorCount(), 1) << "\"next\" is not a command";
}

TEST_F(ConsoleTest, GamepadCommandsDriveThePad) {
  auto& input = engine().input;
  ASSERT_TRUE(console().run("gamepad stick right 0.8 0.6").ok);
  EXPECT_TRUE(input.gamepadConnected()) << "using a pad plugs it in";
  eng::Vec2 r = input.gamepadStick(eng::Stick::Right);
  // The bounds lie below the 0.8 and 0.6 sent, so this checks direction and rough size, not the
  // exact values.
  EXPECT_GT(r.x, 0.5f);
  EXPECT_GT(r.y, 0.3f) << "the command's y points up";
  ASSERT_TRUE(console().run("gamepad trigger right 1").ok);
  EXPECT_FLOAT_EQ(input.gamepadAxis("righttrigger"), 1);
  ASSERT_TRUE(console().run("gamepad button rightshoulder down").ok);
  EXPECT_TRUE(input.gamepadButton("rightshoulder"));
  ASSERT_TRUE(console().run("gamepad axis leftx -1").ok);
  EXPECT_FLOAT_EQ(input.gamepadAxis("leftx"), -1);
  // rightshoulder is still held here, which makes its reading after the disconnect worth checking.
  ASSERT_TRUE(console().run("gamepad disconnect").ok);
  EXPECT_FALSE(input.gamepadButton("rightshoulder")) << "unplugging lets go of everything";

  // The refusals cover missing arguments, unknown names and a value that is not a number.
  for (const char* bad : {"gamepad", "gamepad button nosuch down", "gamepad button a sideways",
                          "gamepad stick middle 0 0", "gamepad axis leftx", "gamepad trigger right lots"})
    EXPECT_FALSE(console().run(bad).ok) << bad;
}

}  // namespace
