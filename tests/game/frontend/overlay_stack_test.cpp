// The overlay stack on the House: open screens stand the game still, closing
// one never unfreezes another, and a press is acted on once.
#include "game/frontend/overlays/overlay_stack.h"

#include <optional>
#include <string>

#include "engine/app/engine.h"
#include "engine/scene/component_class.h"
#include "game/flow/game_manager.h"
#include "game/frontend/overlays/overlay.h"
#include "game/frontend/overlays/time_scale_arbiter.h"
#include "game/player/player_script.h"
#include "game_fixture.h"

namespace game::testing {

/// A screen for the tests: wants `scale` (none when negative) and, when
/// `closeOnPause`, closes itself on a "Pause" press it takes.
class TestOverlay : public Overlay {
  GRUBBLES_COMPONENT_BODY(TestOverlay)
  float scale = 0;
  bool closeOnPause = false;
  int entered = 0;
  int exited = 0;

  std::optional<float> wantedTimeScale() const override {
    return scale < 0 ? std::nullopt : std::optional<float>(scale);
  }
  void onFrame() override {
    if (closeOnPause && overlays().takePress("Pause", *this)) overlays().close(*this);
  }

 protected:
  void overlayEntered() override { ++entered; }
  void overlayExited() override { ++exited; }
};

void TestOverlay::describe(eng::ClassBuilder& c) { (void)c; }
GRUBBLES_COMPONENT(TestOverlay)

namespace {

class OverlayStackTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run("map House Normal; frames 2");
  }
  TestOverlay* open(const std::string& name, float scale) {
    eng::Entity* e = engine().world.create(name);
    auto* overlay = e->add<TestOverlay>();
    overlay->scale = scale;
    overlays().refreshTimeScale();
    return overlay;
  }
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

}  // namespace
}  // namespace game::testing
