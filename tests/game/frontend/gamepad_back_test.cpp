// The gamepad's B backs out of the screens over the House one step at a
// time: the pause screen's panels, the crafting menu's placing and pages, the
// Up-A-Grade menu.
#include "engine/app/engine.h"
#include "engine/scene/world_service.h"
#include "frontend_fixture.h"
#include "game/frontend/pause_screen.h"
#include "game/player/player_script.h"
#include "game/shops/up_a_grade_menu.h"
#include "game/traps/trap_menu.h"

namespace game::testing {
namespace {

class GamepadBackTest : public FrontendTest {
 protected:
  // Gives the button one frame down and one frame up, then half a second for whatever the press
  // started, so the checks see a settled screen.
  void back() {
    press("gamepad button b");
    run("wait 0.5");
  }
  // A screen counts as shown when its entity exists and it and its parents are all switched on; an
  // empty reference counts as hidden.
  static bool shown(const eng::EntityRef& e) { return e.get() && e.get()->activeInHierarchy(); }
};

TEST_F(GamepadBackTest, BLeavesAPausePanelForTheMainOneThenResumes) {
  press("gamepad button start");
  ASSERT_TRUE(pause()->isOpen());
  // The panel is opened by a direct call, so the test is about the way back and not about moving
  // through the buttons.
  pause()->showSettings();
  back();
  ASSERT_TRUE(pause()->isOpen()) << "the settings go back to the main panel, not to the game";
  EXPECT_TRUE(shown(pause()->mainPauseScreen));
  EXPECT_FALSE(shown(pause()->settingsScreen));
  pause()->showQuit();
  back();
  ASSERT_TRUE(pause()->isOpen());
  EXPECT_TRUE(shown(pause()->mainPauseScreen)) << "nor does the quit question";
  back();
  EXPECT_FALSE(pause()->isOpen());
  EXPECT_FALSE(player()->isPaused());
}

TEST_F(GamepadBackTest, BStepsBackFromPlacingATrapAndThenClosesTheCraftingMenu) {
  press("gamepad button y");
  auto* menu = player()->craftingMenu->get<TrapMenu>();
  ASSERT_TRUE(menu->isOpen());
  // Gives the player plenty of scrap, so the cost does not keep the trap from reaching the placing
  // step.
  player()->wallet.scrap = 1000;
  menu->craftTrap();
  run("frames 1");
  ASSERT_TRUE(shown(menu->placeTrapMenu));
  back();
  ASSERT_TRUE(menu->isOpen());
  EXPECT_FALSE(shown(menu->placeTrapMenu)) << "back on the pages";
  EXPECT_TRUE(shown(menu->selectTrapMenu));
  back();
  EXPECT_FALSE(menu->isOpen());
  // A time scale of 1 shows that the closed menu no longer slows or stops the game.
  EXPECT_FLOAT_EQ(timeScale(), 1);
}

TEST_F(GamepadBackTest, BClosesTheUpAGradeMenu) {
  run("set tag:RoundManager.RoundManager.bossMode true");
  // The menu is opened through the machine itself: it is turned on first, then used, and two
  // frames pass before the check.
  run("call \"Up-A-Grade.UpAGrade.turnOn\"; call \"Up-A-Grade.UpAGrade.interact\"; frames 2");
  auto* menu = player()->upAGradeMenu.get()->get<UpAGradeMenu>();
  ASSERT_TRUE(menu->isOpen());
  back();
  EXPECT_FALSE(menu->isOpen());
  EXPECT_FLOAT_EQ(timeScale(), 1);
}

}  // namespace
}  // namespace game::testing
