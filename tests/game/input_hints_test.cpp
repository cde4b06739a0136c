// What a player sees of the controls: the on-screen sticks only in play, and
// hints that name the controls of the device in use.
#include <functional>

#include "engine/app/engine.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

using InputHintsTest = GameFixture;

TEST_F(InputHintsTest, TheOnScreenSticksShowInPlayButNeverOverTheMenu) {
  auto drawn = [&](bool touch) {
    engine().setTouchControlsForced(touch);
    run("frames 2");
    eng::RenderStats s = engine().renderer->stats();
    return s.sprites + s.shapes;
  };
  EXPECT_EQ(drawn(true), drawn(false)) << "the main menu draws no sticks";
  run("map House Normal; frames 1");
  EXPECT_EQ(drawn(true), drawn(false) + 7)
      << "in play, each stick draws its base and its knob, and the Use, craft and pause buttons show";
}

TEST_F(InputHintsTest, HintsNameTheControlsOfTheDeviceInUse) {
  auto& input = engine().input;
  input.setGamepadConnected(true);
  struct Case {
    const char* device;
    std::function<void()> use;
    const char* menu;    ///< Words the menu's hint holds.
    const char* inPlay;  ///< Words the in-game hint holds.
  };
  const std::vector<Case> cases{
      {"gamepad", [&] { input.setGamepadButton("b", true), input.setGamepadButton("b", false); }, "A to play",
       "left stick moves"},
      {"touch",
       [&] {
         input.touchDown(9, {4, 4}), input.touchUp(9, {4, 4});
       },
       "Tap to play", "left thumb moves"},
      {"keyboard", [&] { input.setKey("Q", true), input.setKey("Q", false); }, "Enter or a click", "W A S D"}};
  for (const Case& k : cases) {
    k.use();
    run("frames 1");
    EXPECT_NE(get("Hint.UIText.text").find(k.menu), std::string::npos) << k.device;
  }
  run("map House Normal; frames 1");
  for (const Case& k : cases) {
    k.use();
    run("frames 1");
    EXPECT_NE(get("Hint.UIText.text").find(k.inPlay), std::string::npos) << k.device;
  }
  run("wait 12.5");
  EXPECT_EQ(engine().world.find("Hint"), nullptr) << "the in-game hint goes after a while";
}

}  // namespace
}  // namespace game::testing
