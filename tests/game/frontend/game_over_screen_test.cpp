// The game-over screen on the House: the run ends for good, the summary,
// the hooks for the records, and the two ways on.
#include "game/frontend/game_over_screen.h"

#include <vector>

#include "engine/app/engine.h"
#include "engine/ui/ui_widgets.h"
#include "frontend_fixture.h"
#include "game/common/game_events.h"
#include "game/flow/game_manager.h"
#include "game/frontend/overlays/overlay_stack.h"
#include "game/player/player_script.h"
#include "game/presentation/music.h"
#include "game/records/high_scores.h"
#include "game/records/statistics_manager.h"

namespace game::testing {
namespace {

using GameOverScreenTest = FrontendTest;

// Saves a run first and then kills the player, so the checks afterwards show that the death
// removed an existing save and not that there was never one.
TEST_F(GameOverScreenTest, TheLastHeartEndsTheRunSoNothingCanBeContinued) {
  // One second of play before the death is what the event later reports as its seconds.
  run("wait 1");
  // An app pause during play writes the run save, which the next assertion confirms.
  engine().notifyAppPause(true);
  ASSERT_TRUE(engine().saves->getBool("activeSave", false)) << "a run saved before the death";
  std::vector<GameOver> published;
  // Each event is copied into the vector, so its size tells how often the game ended and the
  // fields can still be read after the death.
  auto listener = engine().events.subscribe<GameOver>([&](const GameOver& e) { published.push_back(e); });

  die();
  ASSERT_NE(gameOver(), nullptr);
  EXPECT_TRUE(gameOver()->isOpen());
  EXPECT_FALSE(engine().saves->fileExists("SaveData.es3")) << "the run save is gone, so no continue is offered";
  EXPECT_TRUE(engine().saves->fileExists("PlayerData.es3")) << "the lasting data is written";
  EXPECT_FALSE(GameManager::Instance()->canSave);
  EXPECT_FALSE(engine().world.find("HUD")) << "the HUD is hidden";
  EXPECT_TRUE(engine().world.find("Music")->get<Music>()->stopped());
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0].round, 1);
  EXPECT_EQ(published[0].points, player()->getPoints());
  EXPECT_EQ(published[0].seconds, 1);

  run("wait 2");
  // Pause and quit are both sent because an app leaving the foreground is when a run would be
  // saved; after a game over neither may bring the active save back.
  engine().notifyAppPause(true);
  engine().notifyAppQuit();
  EXPECT_FALSE(engine().saves->getBool("activeSave", false)) << "an app pause after the game over writes no run";
  EXPECT_EQ(published.size(), 1u) << "the game ends once";
  EXPECT_FLOAT_EQ(engine().time.timeScale(), 1) << "the world goes on behind the screen";
}

TEST_F(GameOverScreenTest, TheSummaryShowsRoundKillsPointsAndTime) {
  run("set tag:RoundManager.RoundManager.round 7; set StatisticsManager.StatisticsManager.grubKilled 42");
  run("set Player.PlayerScript.points 3150");
  // 3725.6 seconds are 1 hour (3600), 2 minutes (120) and 5.6 seconds. The summary drops the
  // fraction and does not round it up, hence 01:02:05.
  GameManager::Instance()->gameTimer = 3725.6f;
  die();
  // Finds a summary line by its entity name and reads the text of its last child, which holds the
  // value. A missing line gives "no row" and its name, so the comparison fails with a readable
  // reason instead of a null access.
  auto value = [this](const char* row) {
    eng::Entity* line = gameOver()->thisRoundObj.get();
    for (eng::Entity* r : line->children())
      if (r->name() == row) return r->children().back()->get<eng::UIText>()->text;
    return std::string("no row ") + row;
  };
  EXPECT_EQ(value("Round"), "7");
  EXPECT_EQ(value("Kills"), "42");
  EXPECT_EQ(value("Points"), "3150");
  EXPECT_EQ(value("Time"), "01:02:05");
}

TEST_F(GameOverScreenTest, ARecordPlaceShowsTheSignInsteadOfThisGamesLine) {
  struct Case {
    int place;
    bool sign;
  };
  // The table has five places, so 2 is a record, while 0 and 6 lie outside it on either side and
  // must leave this game's own line showing.
  const Case cases[] = {{2, true}, {0, false}, {6, false}};
  for (const Case& c : cases) {
    // Reloading the map gives each case a living player and a closed game-over screen, since the
    // previous case ended in a death.
    run("map House Normal; frames 2");
    // A full table of better games, so only the place given below comes back.
    records::saveHighScores({{{99, 0, 0, 0}, {99, 0, 0, 0}, {99, 0, 0, 0}, {99, 0, 0, 0}, {99, 0, 0, 0}}}, "House",
                            "Normal");
    // The statistics answer the game over with the place the game took.
    auto records = engine().events.subscribe<GameOver>(
        [&](const GameOver&) { engine().events.publish(HighScorePlaced{c.place}); });
    // Five bare entities take the place of the score rows. They have no column texts, so this test
    // is about the sign and the summary line, not about what the cells say.
    std::vector<eng::EntityRef> rows;
    for (int i = 0; i < 5; ++i) rows.emplace_back(engine().world.create("Score Row"));
    gameOver()->statObjList = rows;
    die();
    EXPECT_EQ(gameOver()->newRecord->activeSelf(), c.sign) << "place " << c.place;
    EXPECT_EQ(gameOver()->thisRoundObj->activeSelf(), !c.sign) << "place " << c.place;
  }
}

TEST_F(GameOverScreenTest, TheScoreListShowsTheTableOfThisMapAndDifficultyWithThisGameInIt) {
  // The columns are round, kills, points and seconds, so 1000 seconds must show as 00:16:40 and
  // 300 as 00:05:00. This game's round 7 falls between the stored 12 and 5 and takes second place,
  // which pushes the old second to third and leaves two rows of zeros.
  run("map House Hard; frames 2");
  records::saveHighScores({{{12, 50, 3000, 1000}, {5, 10, 500, 300}}}, "House", "Hard");
  // Another difficulty's better table must not show.
  records::saveHighScores({{{99, 99, 99, 99}, {99, 99, 99, 99}}}, "House", "Normal");
  run("set StatisticsManager.StatisticsManager.grubKilled 42; set Player.PlayerScript.points 3150");
  GameManager::Instance()->round = 7;
  GameManager::Instance()->gameTimer = 3725.6f;
  die();

  ASSERT_EQ(gameOver()->statObjList.size(), 5u);
  // Reads one cell by row index and column name. The callers below stay within the five rows
  // asserted just above.
  auto cell = [this](int row, const char* column) -> const eng::UIText& {
    return *gameOver()->statObjList[row]->findChild(column)->get<eng::UIText>();
  };
  const char* expected[5][4] = {{"12", "50", "3000", "00:16:40"},
                                {"7", "42", "3150", "01:02:05"},
                                {"5", "10", "500", "00:05:00"},
                                {"0", "0", "0", "00:00:00"},
                                {"0", "0", "0", "00:00:00"}};
  const char* columns[4] = {"Round", "Kills", "Points", "Time"};
  for (int row = 0; row < 5; ++row)
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(cell(row, columns[c]).text, expected[row][c]) << "place " << row + 1 << " " << columns[c];
      // Yellow has next to no blue, so a low blue channel is enough to tell the highlighted row
      // from the others without fixing the exact shade.
      const bool yellow = cell(row, columns[c]).color.b < 0.1f;
      EXPECT_EQ(yellow, row == 1) << "only this game's place is the record, place " << row + 1;
    }
  for (int row = 0; row < 5; ++row)
    EXPECT_EQ(gameOver()->statObjList[row]->findChild("You")->activeSelf(), row == 1)
        << "the record is marked in words too, place " << row + 1;
  EXPECT_TRUE(gameOver()->newRecord->activeSelf());
}

TEST_F(GameOverScreenTest, RetryStartsAFreshRunOfTheSameMapAndDifficulty) {
  // The second of play, the kills and the Hard difficulty are set so that a retry has something to
  // reset and something to keep: timer and kills start over, the difficulty stays.
  run("map House Hard; wait 1; set StatisticsManager.StatisticsManager.grubKilled 5");
  die();
  // Enter presses the first button, Retry.
  press("key Return");
  run("frames 2");
  EXPECT_EQ(engine().world.sceneName(), "House");
  EXPECT_EQ(GameManager::Instance()->difficulty, "Hard");
  EXPECT_TRUE(GameManager::Instance()->canSave);
  // Only the few frames since the reload may have been counted; a timer carried over from the old
  // run would stand at a second or more.
  EXPECT_LT(playTimer(), 0.1f);
  EXPECT_EQ(player()->getHp(), player()->vitals.maxHp);
  EXPECT_FALSE(gameOver()->isOpen());
  EXPECT_TRUE(overlays().empty());
  EXPECT_EQ(StatisticsManager::statsManager->grubKilled, 0);
  // Walking for half a second shows that no stop from the game-over screen is still holding the
  // player of the new run.
  run("key d down; wait 0.5; key d up");
  EXPECT_FALSE(player()->stopped()) << "the new player walks";
}

TEST_F(GameOverScreenTest, TheMainMenuButtonLeavesForTheMenu) {
  die();
  // Calls the button's handler directly, so this test does not depend on which button has the
  // focus.
  gameOver()->mainMenuButton();
  run("frames 2");
  EXPECT_EQ(engine().world.sceneName(), "MainMenu");
  EXPECT_FALSE(engine().saves->getBool("activeSave", false));
}

TEST_F(GameOverScreenTest, AContinuedGameKeepsCountingItsKills) {
  run("set StatisticsManager.StatisticsManager.grubKilled 9; wait 0.5");
  // The app pause stores the run with its 9 kills before the menu replaces the map.
  engine().notifyAppPause(true);
  run("menu; frames 2");
  // This mark makes the next map load take up the saved run; it has to be set before the map
  // command. The count must then come back as 9, and one more kill event must make it 10 and not
  // 1.
  engine().saves->put("loadSave", true);
  run("map House Normal; frames 2");
  EXPECT_EQ(StatisticsManager::statsManager->grubKilled, 9);
  engine().events.publish(EnemyKilled{});
  EXPECT_EQ(StatisticsManager::statsManager->grubKilled, 10);
}

}  // namespace
}  // namespace game::testing
