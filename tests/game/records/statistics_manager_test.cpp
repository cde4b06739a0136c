// The records on the House: counters fed by the game's events, the game over
// placing the game in its table, achievements earned once with the banner,
// and what a damaged player file reads as.
#include "game/records/statistics_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/engine.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/game_events.h"
#include "game/flow/game_manager.h"
#include "game/frontend/game_over_screen.h"
#include "game/player/player_script.h"
#include "game/records/achievement_hud.h"
#include "game/records/achievements.h"
#include "game/records/records_view.h"
#include "game/records/stat_script.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

// Lifetime totals, scores and achievements are read from this file. A read without a file name
// goes to the store's default one, as with grubKilled below.
constexpr const char* kPlayerData = "PlayerData.es3";

// Starts each test on the House at Normal with the records running. Tests publish the game's
// events and check the results on the next line, so they count on the handlers having run before
// publish returns.
class StatisticsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run("map House Normal; frames 2");
  }
  // Looked up at each call, so a test that loads another map gets the manager of that moment; do
  // not keep the reference across a map command.
  StatisticsManager& stats() { return *StatisticsManager::statsManager; }
  // An achievement counts as unlocked when its key exists; the value stored under it is not looked
  // at.
  bool unlocked(const char* key) { return engine().saves->keyExists(key, kPlayerData); }
  AchievementHUD* banner() { return engine().world.first<AchievementHUD>(); }
  // Needs a banner in the world, as nothing here checks for null.
  std::string bannerText() { return banner()->txtName->get<eng::UIText>()->text; }
  template <class E>
  void publish(const E& e) {
    engine().events.publish(e);
  }
};

// First feeds the counters, then saves and loads the map again to tell the counts of one game from
// those of a lifetime.
TEST_F(StatisticsTest, CountersFollowTheGamesEvents) {
  ASSERT_NE(StatisticsManager::statsManager, nullptr);
  for (int i = 0; i < 3; ++i) publish(EnemyKilled{});
  // Two good hits make 2.5 + 1.0 = 3.5 damage.
  publish(EnemyHit{nullptr, 2.5f, true});
  publish(EnemyHit{nullptr, 1.0f});
  // Added to the total, a NaN would turn it and every later sum into NaN.
  publish(EnemyHit{nullptr, std::numeric_limits<float>::quiet_NaN()});
  publish(PointsEarned{120});
  publish(PointsEarned{-50});
  // The higher round comes first, so simply storing the latest round would leave 3 and fail.
  publish(RoundStarted{4, "Normal"});
  publish(RoundStarted{3, "Normal"});
  EXPECT_EQ(stats().grubKilled, 3);
  EXPECT_EQ(stats().totalGrubblesKilled, 3);
  EXPECT_FLOAT_EQ(stats().totalAmountDamageDealt, 3.5f) << "a hit that is no number adds nothing";
  EXPECT_EQ(stats().totalPoints, 120) << "only gains count";
  EXPECT_EQ(stats().highestRound, 4) << "a lower round never lowers it";
  run("wait 2.1");
  EXPECT_GE(stats().seconds, 2) << "the game manager counts the seconds played";

  // Saved with the run, the lifetime counters reach the next game.
  engine().notifyAppPause(true);
  // The totals go to the player file, while this game's own kill count goes to the default one.
  EXPECT_EQ(engine().saves->getInt("totalGrubblesKilled", kPlayerData, -1), 3);
  EXPECT_EQ(engine().saves->getInt("totalPoints", kPlayerData, -1), 120);
  EXPECT_EQ(engine().saves->getInt("grubKilled", -1), 3);
  run("map House Normal; frames 2");
  EXPECT_EQ(stats().grubKilled, 0) << "a new game starts its own count";
  EXPECT_EQ(stats().totalGrubblesKilled, 3);
  EXPECT_EQ(stats().highestRound, 4);
  EXPECT_FLOAT_EQ(stats().totalAmountDamageDealt, 3.5f);
}

// Plays on Hard instead of the Normal of SetUp, so a result filed under the wrong difficulty would
// be noticed.
TEST_F(StatisticsTest, GameOverCountsTheGameAndPlacesItInThisMapsTable) {
  run("map House Hard; frames 2");
  // Saved after the map has loaded, so the game over has to work from the file's present scores
  // and not from a table read at the start.
  records::saveHighScores({{{12, 50, 3000, 1000}, {6, 20, 900, 300}}}, "House", "Hard");
  std::vector<int> places;
  auto listener =
      engine().events.subscribe<HighScorePlaced>([&](const HighScorePlaced& p) { places.push_back(p.place); });

  // Equal to the stored best in round, kills and points, and 100 seconds quicker, so it takes
  // first place.
  publish(GameOver{12, 50, 3000, 900});
  ASSERT_EQ(places, std::vector<int>{1});
  EXPECT_EQ(stats().getNewRecordPlace(), 1);
  EXPECT_EQ(stats().totalGamesPlayed, 1);
  const auto rows = records::highScoreRows("House", "Hard");
  EXPECT_EQ(rows[0].score, (records::HighScore{12, 50, 3000, 900}));
  EXPECT_EQ(rows[1].score, (records::HighScore{12, 50, 3000, 1000})) << "the old first moves to second";
  EXPECT_EQ(rows[2].score.round, 6);
  EXPECT_EQ(rows[0].timeText, "00:15:00");
  EXPECT_EQ(records::highScoreRows("House", "Normal")[0].score, records::HighScore{}) << "other tables untouched";
  EXPECT_EQ(engine().saves->getInt("totalGamesPlayed", kPlayerData, -1), 1) << "saved at once";
  EXPECT_TRUE(unlocked("onlyTheBeginning"));

  places.clear();
  // The table now holds rounds 12, 12 and 6 and two empty places. Of four equal games the first
  // takes place 4 and the second place 5; the last two only tie with those, so no event is
  // published for them and the place goes back to 0.
  publish(GameOver{1, 0, 0, 10});
  publish(GameOver{1, 0, 0, 10});
  publish(GameOver{1, 0, 0, 10});
  publish(GameOver{1, 0, 0, 10});
  EXPECT_EQ(places, (std::vector<int>{4, 5})) << "the third fills the last place, equal games go below";
  EXPECT_EQ(stats().getNewRecordPlace(), 0) << "a game worse than all five takes no place";
}

TEST_F(StatisticsTest, AnAchievementIsEarnedOnceWithItsBanner) {
  ASSERT_NE(banner(), nullptr) << "the House has the banner";
  EXPECT_FALSE(banner()->showing());
  publish(AchievementEarned{13});
  EXPECT_TRUE(unlocked("cubelockHolmes"));
  EXPECT_TRUE(banner()->showing());
  EXPECT_EQ(bannerText(), "Achievement unlocked: Cubelock Holmes");
  // Long enough for the banner to hide, so that whatever shows after this must come from the next
  // events.
  run("wait 5");
  EXPECT_FALSE(banner()->showing()) << "the banner hides itself";

  // Already earned, then the ids just below and just above the valid range.
  publish(AchievementEarned{13});
  publish(AchievementEarned{0});
  publish(AchievementEarned{31});
  EXPECT_FALSE(banner()->showing()) << "earned before, or no such achievement: nothing shows";

  // Two close together share the banner: the later title wins.
  publish(AchievementEarned{19});
  // Published while the banner still shows the title of 19, which this one replaces at once.
  publish(AchievementEarned{15});
  EXPECT_EQ(bannerText(), "Achievement unlocked: Never again...");
  EXPECT_EQ(engine().world.find("StatisticsManager")->get<Achievements>()->achievementUnlockedName, "Never again...");
}

TEST_F(StatisticsTest, ConditionsAreLookedAtAsTheRecordsChange) {
  // Round 30 begins: 10, 11 and 12 in that order; 10 earned before shows nothing.
  publish(AchievementEarned{10});
  // Lets the banner of achievement 10 go away before the round begins.
  run("wait 5");
  // Round 30 on Hard meets the conditions of 10, 11, 12 and the Hard row, which asks for round 20.
  // The Easy row stays locked because the difficulty has to match.
  publish(RoundStarted{30, "Hard"});
  EXPECT_TRUE(unlocked("reachedLevel20"));
  EXPECT_TRUE(unlocked("reachedLevel30"));
  EXPECT_TRUE(unlocked("stillTooEasyForMe"));
  EXPECT_FALSE(unlocked("tooEasyForMe"));
  // The title looked at last stays on the banner, so this depends on the order of the table's
  // rows.
  EXPECT_EQ(bannerText(), "Achievement unlocked: Still too easy for me!");

  // Setting the field directly looks at no condition; the next event does. 9900 + 99 stops at
  // 9999, and one more point reaches 10000.
  stats().totalPoints = 9900;
  publish(PointsEarned{99});
  EXPECT_FALSE(unlocked("pointCollector10000")) << "9999 points are not enough";
  publish(PointsEarned{1});
  EXPECT_TRUE(unlocked("pointCollector10000"));

  // The first kill makes 99, the second 100.
  stats().grubKilled = 98;
  publish(EnemyKilled{});
  EXPECT_FALSE(unlocked("killed100Grub"));
  publish(EnemyKilled{});
  EXPECT_TRUE(unlocked("killed100Grub"));

  // The game over has to count the game before the condition is looked at: only 49 + 1 reaches the
  // 50 that are needed.
  stats().totalGamesPlayed = 49;
  publish(GameOver{});
  EXPECT_TRUE(unlocked("warmUp"));
}

// Covers text, a number below the minimum, a negative count, a bool for a float and a fraction for
// a whole number. The highest round falls back to 1, the others to 0, and one bad value leaves its
// neighbours alone.
TEST_F(StatisticsTest, UnusableSavedValuesReadAsTheirDefaults) {
  auto& store = *engine().saves;
  store.put("totalGrubblesKilled", std::string("many"), kPlayerData);
  store.put("highestRound", 0, kPlayerData);
  store.put("totalGamesPlayed", -4, kPlayerData);
  store.put("totalAmountDamageDealt", true, kPlayerData);
  store.put("seconds", 75, kPlayerData);
  store.put("totalPoints", 2.5f, kPlayerData);
  const records::LifetimeStats s = records::lifetimeStats();
  EXPECT_EQ(s.totalGrubblesKilled, 0);
  EXPECT_EQ(s.highestRound, 1);
  EXPECT_EQ(s.totalGamesPlayed, 0);
  EXPECT_FLOAT_EQ(s.totalAmountDamageDealt, 0);
  EXPECT_EQ(s.seconds, 75) << "a sound value stands";
  EXPECT_EQ(s.totalPoints, 0);
}

TEST_F(StatisticsTest, TheAchievementListReadsThePlayerFile) {
  publish(AchievementEarned{7});
  const auto list = records::achievementList();
  ASSERT_EQ(list.size(), 30u);
  // The list runs in id order from 1, so achievement 7 is at index 6.
  EXPECT_EQ(list[6].id, 7);
  EXPECT_EQ(list[6].title, "House Map Completed");
  EXPECT_TRUE(list[6].unlocked);
  EXPECT_FALSE(list[7].unlocked);
  // The text keeps at most seven significant digits: 1234.5 fits, while 12345678 is rounded and
  // written with an exponent.
  EXPECT_EQ(records::damageText(1234.5f), "1234.5");
  EXPECT_EQ(records::damageText(12345678.0f), "1.234568e+07");
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Adds hand-built score rows to the loaded House, so the labels can be read without the real score
// list.
class StatRowTest : public StatisticsTest {
 protected:
  // A score-list row with its four labels, showing `place`.
  StatScript* makeRow(int place) {
    eng::Entity* row = engine().world.create("Score Row");
    auto* stat = row->add<StatScript>();
    stat->place = place;
    // All four labels are linked before the next frame, because the row fills them in by itself
    // when it starts.
    for (eng::EntityRef* ref : {&stat->round, &stat->grubKilled, &stat->points, &stat->timeText}) {
      eng::Entity* label = engine().world.create("Value", row);
      label->add<eng::UIText>();
      *ref = eng::EntityRef(label);
    }
    return stat;
  }
  static std::string text(const eng::EntityRef& ref) { return ref->get<eng::UIText>()->text; }
};

TEST_F(StatRowTest, ARowShowsItsPlaceOfTheMapAndDifficulty) {
  records::saveHighScores({{{9, 80, 5000, 600}, {3, 10, 400, 3725}}}, "House", "Normal");
  records::saveHighScores({{{4, 4, 4, 4}, {2, 2, 2, 2}}}, "Lab", "Hard");
  // A row's place is an index from 0, so this one shows the second score.
  StatScript* row = makeRow(1);
  run("frames 1");
  EXPECT_EQ(text(row->round), "3") << "a row adjusts itself when it starts";
  EXPECT_EQ(text(row->grubKilled), "10");
  EXPECT_EQ(text(row->points), "400");
  EXPECT_EQ(text(row->timeText), "01:02:05");
  // Shows another table on request, without the row's own place changing.
  row->adjust("Lab", "Hard");
  EXPECT_EQ(text(row->round), "2");
  row->adjust("Casino", "Easy");
  EXPECT_EQ(text(row->timeText), "00:00:00") << "an empty place shows zeros";
}

// Goes the whole way from the player's last hit through the game over and the new score to the
// coloured row.
TEST_F(StatRowTest, TheGameOverColoursTheRowOfTheNewRecord) {
  records::saveHighScores({{{9, 80, 5000, 600}, {3, 10, 400, 120}}}, "House", "Normal");
  PlayerScript* player = PlayerScript::current();
  ASSERT_NE(player, nullptr);
  GameOverScreen* screen = player->gameOverScreen->get<GameOverScreen>();
  ASSERT_NE(screen, nullptr);
  std::vector<eng::EntityRef> rows;
  std::vector<StatScript*> stats;
  for (int i = 0; i < 5; ++i) {
    stats.push_back(makeRow(i));
    rows.emplace_back(&stats.back()->entity());
  }
  // The screen gets these rows in place of its own, listed in the order of their places.
  screen->statObjList = rows;
  // The round is held in two objects, and both are set to 5 so that they agree. Round 5 falls
  // between the saved 9 and 3 and so takes place 2, which is index 1 here.
  run("set tag:RoundManager.RoundManager.round 5");
  GameManager::Instance()->round = 5;
  // With a single hp left and both timers set back, one call of takeDamage has to end the game.
  player->vitals.hp = 1;
  player->vitals.hitTimer = -10;
  player->motion.stairsTimer = -10;
  player->takeDamage();
  run("frames 2");
  // A default Color is the colour of an unmarked label, so the first row has to match it and the
  // new record has to differ.
  const eng::Color white{};
  EXPECT_EQ(stats[0]->round->get<eng::UIText>()->color, white);
  EXPECT_NE(stats[1]->round->get<eng::UIText>()->color, white) << "round 5 took place 2";
  EXPECT_EQ(text(stats[1]->round), "5");
  EXPECT_EQ(text(stats[2]->round), "3") << "the old second moved down";
}

}  // namespace
}  // namespace game::testing
