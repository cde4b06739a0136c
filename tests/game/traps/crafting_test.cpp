// The crafting menu and the placement ghost on the House: the book of pages,
// the price taken only when a trap is built, and the places a trap is refused.
#include "game/traps/trap_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/components/camera.h"
#include "engine/core/time_service.h"
#include "engine/ui/ui_widgets.h"
#include "game/frontend/overlays/overlay_stack.h"
#include "game/traps/trap_kinds.h"
#include "game/traps/trap_placement.h"
#include "traps/trap_fixture.h"

namespace game::testing {
namespace {

class CraftingTest : public TrapTest {
 protected:
  /// Opens the menu (the House's, linked as the player's craftingMenu).
  void open() {
    player().openCraftingMenu();
    frame();
    menu = player().craftingMenu->get<TrapMenu>();
    ASSERT_NE(menu, nullptr);
  }
  /// Opens the menu, crafts the page shown and puts the ghost at `at`.
  void craftAt(eng::Vec2 at) {
    open();
    menu->craftTrap();
    ghost = menu->trapPlacement->get<TrapPlacement>();
    ASSERT_NE(ghost, nullptr);
    ghost->entity().setPosition(at);
    frame();
  }
  int nailTraps() {
    int n = 0;
    for (Nailtrap* t : engine().world.each<Nailtrap>()) n += t->alive ? 1 : 0;
    return n;
  }
  TrapMenu* menu = nullptr;
  TrapPlacement* ghost = nullptr;
};

TEST_F(CraftingTest, TheBookOpensOnTheCheapestPageAndStandsTheGameStill) {
  open();
  EXPECT_TRUE(menu->isOpen());
  EXPECT_EQ(engine().time.timeScale(), 0);
  EXPECT_EQ(menu->activeTrapName(), "Nail Trap");
  EXPECT_EQ(menu->pageNumber->get<eng::UIText>()->text, "1/6");
  EXPECT_FALSE(menu->nextTrapButton->activeSelf()) << "only the nail trap is unlocked";
  // The pages run by price: a book turned to the end reads the dearest last.
  std::vector<std::string> names;
  for (int page = 0; page < 6; ++page) {
    names.push_back(menu->activeTrapName());
    menu->nextTrap();
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Nail Trap", "Explosive Barrel", "Ice Trap", "Lure Mine", "Fire Trap",
                                             "Turret"}));
  EXPECT_EQ(menu->pageNumber->get<eng::UIText>()->text, "6/6");
  // The key that opened it closes it, and one press does only one of the two.
  run("button CraftingMenu down");
  frame();
  run("button CraftingMenu up");
  frame();
  EXPECT_FALSE(menu->isOpen());
  EXPECT_EQ(engine().time.timeScale(), 1);
}

TEST_F(CraftingTest, ALockedPageCraftsNothing) {
  open();
  menu->nextTrap();  // "Explosive Barrel", not unlocked
  menu->craftTrap();
  EXPECT_FALSE(menu->isPlacing());
}

TEST_F(CraftingTest, TheScrapGoesOnlyWhenTheTrapIsBuilt) {
  player().wallet.scrap = 50;
  craftAt(kFloor);
  EXPECT_TRUE(menu->isPlacing());
  EXPECT_EQ(player().getScrap(), 50) << "crafting only checks";
  menu->placeTrap();
  frame();
  EXPECT_EQ(player().getScrap(), 20);
  EXPECT_EQ(nailTraps(), 1);
  EXPECT_FALSE(menu->isOpen());
  EXPECT_EQ(engine().time.timeScale(), 1);
}

TEST_F(CraftingTest, PlacementIsRefusedOnAWallOnAnotherTrapAndWithTooLittleScrap) {
  build("Nailtrap", kFloor);
  const eng::Vec2 outerWall{0.16f, -0.16f};
  struct Case {
    const char* where;
    eng::Vec2 at;
    int scrap;
    bool placing;  ///< The craft step reached the placing screen.
  };
  for (const Case& c : std::vector<Case>{{"on a wall", outerWall, 100, true},
                                         {"on a built trap", kFloor, 100, true},
                                         {"too little scrap", kFloor + eng::Vec2{0, -0.8f}, 29, false}}) {
    player().wallet.scrap = c.scrap;
    craftAt(c.at);
    EXPECT_EQ(menu->isPlacing(), c.placing) << c.where;
    if (c.placing) {
      EXPECT_TRUE(ghost->isColliding()) << c.where;
    }
    menu->placeTrap();
    frame();
    EXPECT_EQ(nailTraps(), 1) << c.where;
    EXPECT_EQ(player().getScrap(), c.scrap) << c.where;
    menu->closeTrapMenu();
    frame();
  }
  // Once the menu is shut, the built trap is a trigger area again that Grubbles walk into.
  Grubble* g = grub(kFloor);
  frame();
  EXPECT_LT(g->hp, 1000);
}

TEST_F(CraftingTest, TheGhostShowsItsBorderExactlyWhileBlocked) {
  craftAt({0.16f, -0.16f});
  eng::Entity* border = ghost->border.get();
  ASSERT_NE(border, nullptr);
  EXPECT_TRUE(border->activeSelf());
  ghost->entity().setPosition(kFloor);
  frame();
  EXPECT_FALSE(ghost->isColliding());
  EXPECT_FALSE(border->activeSelf());
}

TEST_F(CraftingTest, TheGamepadsRightStickMovesTheGhostWhileTheGameStandsStill) {
  open();
  menu->craftTrap();
  ghost = menu->trapPlacement->get<TrapPlacement>();
  ASSERT_NE(ghost, nullptr);
  frame();
  const eng::Vec2 start = ghost->entity().position();
  run("gamepad stick right 1 0; wait 0.5");
  const eng::Vec2 moved = ghost->entity().position() - start;
  EXPECT_GT(moved.x, 1.0f) << "pushed right on real time";
  EXPECT_NEAR(moved.y, 0, 0.01f);
  run("gamepad stick right 0 1; wait 60");
  const eng::Vec2 screen = engine().renderer->screenSize();
  const eng::Vec2 onScreen = eng::Camera::main()->worldToScreen(ghost->entity().position());
  EXPECT_GE(onScreen.y, -0.5f) << "held long, it stops at the screen's top edge";
  EXPECT_LE(onScreen.x, screen.x + 0.5f);
}

}  // namespace
}  // namespace game::testing
