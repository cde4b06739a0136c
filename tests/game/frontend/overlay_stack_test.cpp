// The overlay stack on the House: open screens stand the game still, closing
// one never unfreezes another, and a press is acted on once.
#include "game/frontend/overlays/overlay_stack.h"

#include <string>

#include "engine/app/engine.h"
#include "game/flow/game_manager.h"
#include "game/frontend/overlays/overlay.h"
#include "game/frontend/overlays/time_scale_arbiter.h"
#include "game/player/player_script.h"
#include "game_fixture.h"
#include "test_overlay.h"

namespace game::testing {

namespace {

class OverlayStackTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run("map House Normal; frames 2");
  }
  TestOverlay* open(const char* name, float scale) { return openTestOverlay(name, scale); }
  float playTimer() { return number("GameManager.GameManager.gameTimer"); }
  float scale() { return engine().time.timeScale(); }
};

TEST_F(OverlayStackTest, ClosingOneOverlayNeverUnfreezesAnotherWhateverTheOrder) {
  TestOverlay* below = open("Below", 0);
  TestOverlay* above = open("Above", 0);
  EXPECT_EQ(overlays().size(), 2);
  EXPECT_EQ(overlays().top(), above);
  EXPECT_EQ(below->entered, 1);

  overlays().close(*below);
  EXPECT_EQ(below->exited, 1);
  EXPECT_FLOAT_EQ(scale(), 0) << "the screen still open keeps the game still";
  float before = playTimer();
  run("wait 0.5");
  EXPECT_FLOAT_EQ(playTimer(), before);

  overlays().pop();
  EXPECT_TRUE(overlays().empty());
  EXPECT_FALSE(above->entity().activeSelf()) << "closing switches the screen off";
  EXPECT_FLOAT_EQ(scale(), 1);
  run("wait 0.5");
  EXPECT_NEAR(playTimer(), before + 0.5f, 0.02f);
}

TEST_F(OverlayStackTest, AnOverlayOverARunningEffectGivesTheEffectItsScaleBack) {
  timeScales().request("hourglass", 0.25f);
  TestOverlay* pause = open("Pause", 0);
  EXPECT_FLOAT_EQ(scale(), 0);
  overlays().close(*pause);
  EXPECT_FLOAT_EQ(scale(), 0.25f);
  float before = playTimer();
  run("wait 1");
  EXPECT_NEAR(playTimer(), before + 0.25f, 0.02f) << "the play timer runs at the hourglass's pace";

  // Switching a screen's entity on and off is opening and closing it.
  pause->entity().setActive(true);
  EXPECT_FLOAT_EQ(scale(), 0);
  EXPECT_EQ(pause->entered, 2);
  engine().world.destroy(&pause->entity());
  EXPECT_FLOAT_EQ(scale(), 0.25f) << "a destroyed screen lets go too";

  // A screen that asks for no scale leaves the effect alone; it still stops the player.
  TestOverlay* over = open("Over", -1);
  EXPECT_FLOAT_EQ(scale(), 0.25f);
  EXPECT_TRUE(overlays().gameStopped());
  EXPECT_TRUE(PlayerScript::current()->stopped());
  overlays().close(*over);
  timeScales().release("hourglass");
  EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(OverlayStackTest, LoadingAMapStartsWithNoScreenAndNoRequest) {
  open("Left Open", 0);
  timeScales().request("hourglass", 0.25f);
  run("map House Normal; frames 2");
  EXPECT_TRUE(overlays().empty());
  EXPECT_FLOAT_EQ(scale(), 1);
}

/// Takes every press of its button it is given and counts them.
class PressTaker : public eng::Component {
  GRUBBLES_COMPONENT_BODY(PressTaker)
  std::string button = "Pause";
  int taken = 0;
  void onFrame() override { taken += overlays().takePress(button) ? 1 : 0; }
};
void PressTaker::describe(eng::ClassBuilder& c) { (void)c; }
GRUBBLES_COMPONENT(PressTaker)

TEST_F(OverlayStackTest, APressIsActedOnOnceAndNotInTheFrameAScreenClosed) {
  // The menu ticks before the takers, so the press reaches it first.
  TestOverlay* menu = openTestOverlay("Menu", 0, true);
  auto* first = engine().world.create("First Taker")->add<PressTaker>();
  auto* second = engine().world.create("Second Taker")->add<PressTaker>();
  run("frames 1");

  run("key Escape down; frames 1; key Escape up; frames 1");
  EXPECT_FALSE(menu->isOpen()) << "the menu took the press and closed";
  EXPECT_EQ(first->taken + second->taken, 0) << "the press that closed a screen opens nothing";

  // (Not Escape: with no screen open the player takes that one and pauses.)
  first->button = second->button = "Reload";
  run("key r down; frames 1; key r up; frames 1");
  EXPECT_EQ(first->taken, 1);
  EXPECT_EQ(second->taken, 0) << "the first to act on a press consumes it";

  // Below the top screen, an overlay is given no press at all.
  TestOverlay* below = openTestOverlay("Below", 0, true);
  TestOverlay* top = openTestOverlay("Top", 0);
  run("frames 1; key Escape down; frames 1; key Escape up; frames 1");
  EXPECT_TRUE(below->isOpen());
  EXPECT_TRUE(top->isOpen());
  overlays().close(*top);
  overlays().close(*below);
}

}  // namespace
}  // namespace game::testing
