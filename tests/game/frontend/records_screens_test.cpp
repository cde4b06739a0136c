// The menu's records: the statistics menu and its pages, the high-score
// screen with its own map and difficulty selectors, and the achievements.
#include <string>

#include "engine/app/engine.h"
#include "engine/scene/world_service.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_widgets.h"
#include "game/flow/save_files.h"
#include "game/frontend/main_menu/main_menu_difficulty.h"
#include "game/frontend/main_menu/main_menu_map.h"
#include "game/frontend/main_menu/main_menu_script.h"
#include "game/frontend/records_screens/achievement_button.h"
#include "game/frontend/records_screens/main_menu_scores.h"
#include "game/records/high_scores.h"
#include "game/records/stat_script.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

// Shared by the statistics, high-score and achievement tests. Its helpers read what the widgets
// show rather than the data behind them, so a page that holds the right values but draws the wrong
// ones still fails.
class RecordsScreensTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run("frames 2");
  }
  // Dereferences the search result unchecked, so it works only while a scene with a MainMenuScript
  // is loaded.
  MainMenuScript& menu() { return *engine().world.first<MainMenuScript>(); }
  eng::Entity* screen(const char* name) { return engine().world.find(name); }
  // Asks for the whole chain of parents, so an element inside a hidden page counts as hidden. A
  // null entity counts as hidden too; a misspelled name therefore passes a check that something is
  // not shown.
  static bool shown(const eng::Entity* e) { return e && e->activeInHierarchy(); }
  static bool shown(const eng::EntityRef& e) { return shown(e.get()); }
  static std::string textOf(const eng::EntityRef& e) { return e.get()->get<eng::UIText>()->text; }
  eng::UISelectable* focus() { return eng::UISystem::current()->focus(); }
  /// A key pressed and released between two frames.
  void tap(const std::string& key) { run("key " + key + " down; key " + key + " up; frames 2"); }
  /// Enter on the statistics menu's button `name`, from the main screen.
  void openFromStatistics(const char* name) {
    // The frame lets the menu open and give its first button the focus before `name` is selected.
    // Return then presses whichever button holds the focus. It also works when the statistics menu
    // is already showing.
    menu().showStats();
    run("frames 1");
    screen(name)->get<eng::UISelectable>()->select();
    tap("Return");
  }
  eng::Vec2 centreOf(eng::Entity* e) {
    // Taken from the laid-out rect in screen coordinates, the ones the mouse and touch input use:
    // a rect at 100, 40 of size 60 x 20 gives 130, 50.
    eng::Rect r = e->get<eng::UIRect>()->screenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  /// The four values of each score row, place 1 first.
  std::vector<std::vector<std::string>> rows() {
    std::vector<std::vector<std::string>> out;
    // Follows the order of statList, so a row in the wrong place shows up as a difference too.
    for (const eng::EntityRef& row : screen("Scores")->get<MainMenu_Scores>()->statList) {
      auto* s = row.get()->get<StatScript>();
      out.push_back({textOf(s->round), textOf(s->grubKilled), textOf(s->points), textOf(s->timeText)});
    }
    return out;
  }
};

TEST_F(RecordsScreensTest, TheStatisticsMenuLeadsToEachPageAndBackComesBackToIt) {
  // The main screen's button leads to the menu, whose first button holds the focus.
  menu().generalButton.get()->findChild("Statistics Button")->get<eng::UIButton>()->click();
  run("frames 1");
  ASSERT_TRUE(shown(menu().statScreen));
  EXPECT_EQ(focus(), screen("General Button")->get<eng::UISelectable>()) << "the general page's button first";
  // Pairs each page with a different way back, so three rounds cover the pages as well as the key,
  // the gamepad and the on-screen button.
  struct Case {
    const char* button;
    const char* page;
    const char* back;  // how the player goes back
  };
  const Case cases[] = {{"General Button", "General Statistics", "Escape"},
                        {"High Scores Button", "High Scores", "gamepad"},
                        {"Achievements Button", "Achievements", "Back button"}};
  for (const Case& c : cases) {
    openFromStatistics(c.button);
    ASSERT_TRUE(shown(screen(c.page))) << c.page;
    EXPECT_FALSE(shown(menu().statScreen)) << c.page << ": one screen at a time";
    // `back` is a const char*, and comparing two of those compares addresses; the std::string
    // makes it a comparison of the text.
    if (std::string(c.back) == "Escape") tap("Escape");
    else if (std::string(c.back) == "gamepad") run("gamepad button b down; frames 1; gamepad button b up; frames 1");
    else screen(c.page)->findChild("Back")->get<eng::UIButton>()->click(), run("frames 1");
    EXPECT_TRUE(shown(menu().statScreen)) << c.page << " goes back to the statistics menu";
    EXPECT_FALSE(shown(screen(c.page))) << c.page;
  }
  tap("Escape");
  EXPECT_TRUE(shown(menu().generalButton)) << "and from there to the main screen";
}

TEST_F(RecordsScreensTest, TheHighScoresShowTheTableTheirSelectorsPick) {
  // The numbers are round, grubs killed, points and seconds played, in the order of the columns.
  // Both tables are saved before the screen opens, because the list reads the file when it is
  // shown.
  records::saveHighScores({{{12, 50, 3000, 900}, {3, 10, 400, 3725}}}, "House", "Normal");
  records::saveHighScores({{{7, 31, 1200, 61}}}, "Lab", "Hard");
  openFromStatistics("High Scores Button");
  ASSERT_TRUE(shown(screen("High Scores")));
  using Rows = std::vector<std::vector<std::string>>;
  const std::vector<std::string> empty{"-", "-", "-", "-"};
  // 900 seconds are 15 minutes. 3725 are one hour (3600), two minutes (120) and 5 seconds, hence
  // 01:02:05. Two games are stored, so the other three of the five rows show dashes.
  EXPECT_EQ(rows(), (Rows{{"12", "50", "3000", "00:15:00"}, {"3", "10", "400", "01:02:05"}, empty, empty, empty}));

  // The selectors ending in 2 belong to the high-score screen; those ending in 1 belong to the
  // lobby and keep their own choice.
  auto& maps = *menu().mapScript2.get()->get<MainMenu_Map>();
  auto& difficulties = *menu().diffScript2.get()->get<MainMenu_Difficulty>();
  // One step right on each selector goes from House to Lab and from Normal to Hard, the pair the
  // second table was saved under.
  menu().btnHSRightMap.get()->get<eng::UIButton>()->click();
  menu().btnHSRightDifficulty.get()->get<eng::UIButton>()->click();
  run("frames 1");
  EXPECT_EQ(maps.mapName, "Lab");
  EXPECT_EQ(difficulties.difficulty, "Hard");
  EXPECT_EQ(get("GameManager.GameManager.mapName"), "Lab") << "either selector writes the game manager";
  EXPECT_EQ(get("GameManager.GameManager.difficulty"), "Hard");
  EXPECT_EQ(rows(), (Rows{{"7", "31", "1200", "00:01:01"}, empty, empty, empty, empty}));
  EXPECT_EQ(maps.mapIcon.get()->get<eng::UIImage>()->sprite, menuMapInfo("Lab")->icon);

  // Only the difficulty steps back. Lab at Normal was never saved, so the rows of Lab at Hard have
  // to be cleared and not left standing.
  menu().btnHSLeftDifficulty.get()->get<eng::UIButton>()->click();
  run("frames 1");
  EXPECT_EQ(rows(), (Rows{empty, empty, empty, empty, empty})) << "Lab at Normal has no games yet";

  // Shown again, the list reads the file again.
  tap("Escape");
  // Saved while the high-score screen is hidden, so the new row can only appear if showing the
  // screen reads the file again.
  records::saveHighScores({{{2, 2, 2, 2}}}, "Lab", "Normal");
  openFromStatistics("High Scores Button");
  EXPECT_EQ(rows()[0], (std::vector<std::string>{"2", "2", "2", "00:00:02"}));
}

TEST_F(RecordsScreensTest, AnArrowThatHidesHandsTheFocusToTheOtherOne) {
  openFromStatistics("High Scores Button");
  eng::Entity* right = menu().btnHSRightMap.get();
  right->get<eng::UISelectable>()->select();
  // The maps run House, Lab, Plane, Casino, so three presses reach the last one. The right arrow
  // has nowhere to go there and hides while it holds the focus; without the handover the keys
  // would be left on a hidden button.
  for (int i = 0; i < 3; ++i) tap("Return");
  EXPECT_EQ(menu().mapScript2.get()->get<MainMenu_Map>()->mapName, "Casino");
  EXPECT_FALSE(shown(right));
  EXPECT_EQ(focus(), menu().btnHSLeftMap.get()->get<eng::UISelectable>());
  // The same key now presses the left arrow, which leads from Casino back to Plane.
  tap("Return");
  EXPECT_EQ(menu().mapScript2.get()->get<MainMenu_Map>()->mapName, "Plane") << "Enter goes on stepping back";
}

TEST_F(RecordsScreensTest, ResetInfoPutsBothSelectorPairsAndTheirArrowsBack) {
  openFromStatistics("High Scores Button");
  // Moves both map selectors to the far end and the two difficulty selectors in opposite
  // directions, so each one has something to undo and none is right by chance.
  for (int i = 0; i < 3; ++i) {
    menu().mapScript1.get()->get<MainMenu_Map>()->nextMap();
    menu().mapScript2.get()->get<MainMenu_Map>()->nextMap();
    menu().diffScript2.get()->get<MainMenu_Difficulty>()->nextDifficulty();
  }
  menu().diffScript1.get()->get<MainMenu_Difficulty>()->prevDifficulty();
  menu().resetInfo();
  EXPECT_EQ(get("GameManager.GameManager.mapName"), "House");
  EXPECT_EQ(get("GameManager.GameManager.difficulty"), "Normal");
  for (const eng::EntityRef* m : {&menu().mapScript1, &menu().mapScript2}) {
    auto& map = *m->get()->get<MainMenu_Map>();
    EXPECT_EQ(map.mapName, "House");
    EXPECT_EQ(map.selectedMapIndex, 0);
    EXPECT_EQ(textOf(map.mapNameText), "House");
  }
  for (const eng::EntityRef* d : {&menu().diffScript1, &menu().diffScript2}) {
    auto& diff = *d->get()->get<MainMenu_Difficulty>();
    EXPECT_EQ(diff.difficulty, "Normal");
    EXPECT_EQ(textOf(diff.difficultyText), "Normal");
  }
  // House is the first map, so nothing lies to its left and both left map arrows must hide. Normal
  // has neighbours on both sides, so all four difficulty arrows show.
  EXPECT_FALSE(menu().btnLobbyLeftMap.get()->activeSelf());
  EXPECT_FALSE(menu().btnHSLeftMap.get()->activeSelf());
  for (const eng::EntityRef* arrow :
       {&menu().btnLobbyRightMap, &menu().btnHSRightMap, &menu().btnLobbyLeftDifficulty,
        &menu().btnLobbyRightDifficulty, &menu().btnHSLeftDifficulty, &menu().btnHSRightDifficulty})
    EXPECT_TRUE(arrow->get()->activeSelf());
  run("frames 1");
  EXPECT_EQ(rows()[0][0], "-") << "the list follows the selectors back to House at Normal";
}

// Adds access to single achievement buttons and to the stored flags; the way to the screen comes
// from the base class.
class AchievementsScreenTest : public RecordsScreensTest {
 protected:
  // The entity names carry two digits, so id 2 is looked up as "Achievement 02". The result is
  // dereferenced unchecked, so the id must belong to a button in the scene.
  AchievementButton& button(int id) {
    char name[32];
    std::snprintf(name, sizeof name, "Achievement %02d", id);
    return *screen(name)->get<AchievementButton>();
  }
  static float alphaOf(const eng::EntityRef& image) { return image.get()->get<eng::UIImage>()->color.a; }
  // Writes the flag directly to the player data file, without playing for it. The tests call it
  // before the buttons that read it are shown or created.
  void earn(const char* key) { engine().saves->put(key, true, kPlayerDataFile); }
};

TEST_F(AchievementsScreenTest, LockedOnesAreFadedAndPadlockedAndTheFirstFillsThePanel) {
  earn("killed100Grub");
  earn("cubelockHolmes");
  earn("okaythatwashard");
  openFromStatistics("Achievements Button");
  ASSERT_TRUE(shown(screen("Achievements")));
  EXPECT_EQ(textOf(eng::EntityRef(screen("Count"))), "3 / 30 unlocked");
  // Goes through all 30 and not just the three earned ones, so a flag that unlocked a neighbour as
  // well would be noticed.
  for (int id = 1; id <= 30; ++id) {
    const AchievementButton& b = button(id);
    const bool earned = id == 2 || id == 13 || id == 30;
    EXPECT_EQ(b.unlocked, earned) << id;
    EXPECT_FLOAT_EQ(alphaOf(b.icon), earned ? 1.0f : 0.25f) << id;
    EXPECT_EQ(shown(b.lockMark), !earned) << id << ": the padlock, not only the fade";
  }
  EXPECT_EQ(button(30).achievementName, "Completed 20 rounds on nightmare!");
  EXPECT_EQ(button(30).descriptionName, "Wow...Just, wow...");

  // All buttons write to one shared panel. `first` therefore serves to read the panel's texts and
  // icon for the rest of the test, even when another button is the selected one.
  const AchievementButton& first = button(1);
  EXPECT_EQ(focus(), first.entity().get<eng::UISelectable>());
  EXPECT_EQ(textOf(first.txtAchievementName), "Only The Beginning");
  EXPECT_EQ(textOf(first.txtDesc), "Played your very first game of Grubbles!");
  EXPECT_EQ(textOf(first.txtStatus), "Locked");
  EXPECT_EQ(first.displayIcon.get()->get<eng::UIImage>()->sprite, first.icon.get()->get<eng::UIImage>()->sprite);

  // The arrows move the focus and the panel follows; the mouse and a tap select too.
  tap("Right");
  EXPECT_EQ(focus(), button(2).entity().get<eng::UISelectable>());
  EXPECT_EQ(textOf(first.txtAchievementName), "Down you go!");
  EXPECT_EQ(textOf(first.txtStatus), "Unlocked");
  EXPECT_FLOAT_EQ(alphaOf(first.displayIcon), 1.0f);

  auto& input = engine().input;
  input.setMousePosition(centreOf(&button(13).entity()));
  run("frames 1");
  EXPECT_EQ(textOf(first.txtAchievementName), "Cubelock Holmes") << "the mouse over a button";
  EXPECT_EQ(focus(), button(13).entity().get<eng::UISelectable>()) << "the keys go on from there";
  // The pointer stays over button 13 while the screen closes and opens again. Only moving the
  // mouse onto a button may select it, so the first button gets the focus.
  tap("Escape");
  openFromStatistics("Achievements Button");
  EXPECT_EQ(focus(), button(1).entity().get<eng::UISelectable>()) << "a mouse resting there takes nothing";
  EXPECT_EQ(textOf(first.txtAchievementName), "Only The Beginning");

  // Takes the mouse off the screen, so the selection that follows can come only from the touch.
  input.setMousePosition({-50, -50});
  input.touchDown(3, centreOf(&button(16).entity()));
  run("frames 1");
  input.touchUp(3, centreOf(&button(16).entity()));
  run("frames 1");
  EXPECT_EQ(textOf(first.txtAchievementName), "Consolation Prize") << "a tap";
  EXPECT_EQ(textOf(first.txtStatus), "Locked");
  EXPECT_FLOAT_EQ(alphaOf(first.displayIcon), 0.25f);
}

TEST_F(AchievementsScreenTest, AnIdOutsideTheTableKeepsItsTextsAndStaysLocked) {
  // Earns an achievement that is in the table, so an id wrongly mapped onto that entry would come
  // out unlocked.
  earn("onlyTheBeginning");
  // 0 and 31 lie directly beside the valid range of 1 to 30, and -1 covers negative ids.
  for (int id : {0, 31, -1}) {
    eng::Entity* e = engine().world.create("Stray Achievement");
    auto* b = e->add<AchievementButton>();
    b->id = id;
    b->achievementName = "Mystery";
    b->descriptionName = "Nobody knows";
    // Starts as true, so finding false afterwards proves that the component cleared it and did not
    // merely leave a default alone.
    b->unlocked = true;
    run("frames 1");
    EXPECT_EQ(b->achievementName, "Mystery") << id;
    EXPECT_EQ(b->descriptionName, "Nobody knows") << id;
    EXPECT_FALSE(b->unlocked) << id;
    engine().world.destroy(e);
  }
}

}  // namespace
}  // namespace game::testing
