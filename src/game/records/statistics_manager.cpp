/*
 * Keeps the running counters and is the link between game events and lasting records. One instance
 * registers itself in statsManager, loads the saved values and subscribes to events; the handlers
 * raise counters and then hand a RecordMoment to checkAchievements. Counters live in memory
 * between saves and reach the file on pause, on quit, at game over or through the save operations.
 * A second instance marks itself duplicate_ and takes no part in any of this.
 */
#include "game/records/statistics_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/events_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/storage/saves_service.h"
#include "game/common/game_events.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_files.h"
#include "game/flow/save_keys.h"
#include "game/records/achievements.h"
#include "game/records/lifetime_keys.h"

namespace game {

StatisticsManager* StatisticsManager::statsManager = nullptr;

namespace {
// Lifetime counters stop at the largest int rather than wrap to negative.
int addCapped(int total, long long more) {
  // The sum is made in long long, as total + more could overflow an int before the cap applied:
  // 2147483647 + 1 stays 2147483647.
  return static_cast<int>(std::min<long long>(total + more, std::numeric_limits<int>::max()));
}
}  // namespace

void StatisticsManager::describe(eng::ClassBuilder& c) {
  c.field("inMenu", &StatisticsManager::inMenu)
      .field("grubKilled", &StatisticsManager::grubKilled)
      .field("totalGrubblesKilled", &StatisticsManager::totalGrubblesKilled)
      .field("highestRound", &StatisticsManager::highestRound)
      .field("totalGamesPlayed", &StatisticsManager::totalGamesPlayed)
      .field("totalAmountDamageDealt", &StatisticsManager::totalAmountDamageDealt)
      .field("seconds", &StatisticsManager::seconds)
      .field("totalPoints", &StatisticsManager::totalPoints)
      .field("mapName", &StatisticsManager::mapName)
      .field("newRecordPlace", &StatisticsManager::newRecordPlace)
      .operation("save", &StatisticsManager::save)
      .operation("load", &StatisticsManager::load)
      .operation("saveGlobalStats", &StatisticsManager::saveGlobalStats)
      .operation("unlockAchievement", &StatisticsManager::unlockAchievement);
}
GRUBBLES_COMPONENT(StatisticsManager)

void StatisticsManager::onCreate() {
  // The flag is set as well as asking for the destroy, so that quit, pause or save calls reaching
  // this instance cannot write its unloaded counters over the real ones.
  if (statsManager && statsManager != this) {
    duplicate_ = true;
    world().destroy(&entity());
    return;
  }
  statsManager = this;
  if (!inMenu && saveKeys::read(saveKeys::kLoadSave)) load();
  loadGlobalStats();
  loadHighScoreData();
  // Subscribed before the menu test, so announced achievements are also saved in the menu, while
  // the gameplay counters below are not followed there.
  earned_ = eng::events().subscribe<AchievementEarned>([this](const AchievementEarned& e) { unlockAchievement(e.id); });
  if (inMenu) return;
  killed_ = eng::events().subscribe<EnemyKilled>([this](const EnemyKilled&) {
    grubKilled = addCapped(grubKilled, 1);
    totalGrubblesKilled = addCapped(totalGrubblesKilled, 1);
    // Checked after counting, so the 100th kill is the one that meets a threshold of 100.
    checkAchievements(moment(records::AchievementCheck::Kill));
  });
  hit_ = eng::events().subscribe<EnemyHit>([this](const EnemyHit& hit) {
    // A NaN or infinite hit would stick in the total for good, so only finite positive damage is
    // added, and the sum is capped at the largest float.
    if (std::isfinite(hit.damage) && hit.damage > 0)
      totalAmountDamageDealt = std::min(totalAmountDamageDealt + hit.damage, std::numeric_limits<float>::max());
  });
  points_ = eng::events().subscribe<PointsEarned>([this](const PointsEarned& earned) {
    if (earned.points <= 0) return;
    totalPoints = addCapped(totalPoints, earned.points);
    checkAchievements(moment(records::AchievementCheck::PointGain));
  });
  round_ = eng::events().subscribe<RoundStarted>([this](const RoundStarted& started) {
    highestRound = std::max(highestRound, started.round);
    records::RecordMoment m = moment(records::AchievementCheck::RoundBegins);
    // The event's round replaces the one moment took from the game manager, so the check does not
    // depend on whether the manager has already moved on. The difficulty is replaced only when the
    // event names one.
    m.round = started.round;
    if (!started.difficulty.empty()) m.difficulty = started.difficulty;
    checkAchievements(m);
  });
  over_ = eng::events().subscribe<GameOver>([this](const GameOver& over) { gameOver(over); });
}

void StatisticsManager::onDestroy() {
  // A destroyed duplicate must not clear the pointer to the instance still in use.
  if (statsManager == this) statsManager = nullptr;
}

void StatisticsManager::onAppPause(bool paused) {
  if (paused && !inMenu && !duplicate_) saveGlobalStats();
}

void StatisticsManager::onAppQuit() {
  if (!duplicate_) saveGlobalStats();
}

void StatisticsManager::save() {
  if (duplicate_) return;
  auto batch = eng::saves().batch();
  saveKeys::write(saveKeys::kGrubKilled, grubKilled);
  saveKeys::write(saveKeys::kSeconds, seconds);
}

void StatisticsManager::load() {
  // A save edited by hand cannot give a negative count (the key's range).
  grubKilled = saveKeys::read(saveKeys::kGrubKilled);
}

void StatisticsManager::saveGlobalStats() {
  if (duplicate_) return;
  // The values are matched by position, so their order must follow the members of LifetimeStats.
  records::writeLifetimeStats(
      {totalGrubblesKilled, highestRound, totalGamesPlayed, totalAmountDamageDealt, seconds, totalPoints});
}

void StatisticsManager::loadGlobalStats() {
  const records::LifetimeStats s = records::readLifetimeStats();
  totalGrubblesKilled = s.totalGrubblesKilled;
  highestRound = s.highestRound;
  totalGamesPlayed = s.totalGamesPlayed;
  totalAmountDamageDealt = s.totalAmountDamageDealt;
  seconds = s.seconds;
  totalPoints = s.totalPoints;
}

void StatisticsManager::loadHighScoreData() {
  if (GameManager* gm = GameManager::Instance()) {
    mapName = gm->mapName;
    difficulty = gm->difficulty;
  }
  // Without a game manager, mapName and difficulty keep their present values and pick the table.
  highScores = records::loadHighScores(mapName, difficulty);
}

void StatisticsManager::saveHighScoreData() {
  // The map and difficulty are taken again here, so highScores must already be the table for that
  // pair; gameOver sees to this by loading just before it inserts.
  if (GameManager* gm = GameManager::Instance()) {
    mapName = gm->mapName;
    difficulty = gm->difficulty;
  }
  auto batch = eng::saves().batch();
  records::saveHighScores(highScores, mapName, difficulty);
  saveKeys::write(saveKeys::kTotalGrubblesKilled, totalGrubblesKilled);
}

int StatisticsManager::tryAddHighScore(int round, int kills, int points, int time) {
  const int place = records::insertHighScore(highScores, {round, kills, points, time});
  // Set on every attempt, so a result that misses the table resets it to 0 and an older record is
  // not reported again.
  newRecordPlace = place;
  if (place > 0) saveHighScoreData();
  return place;
}

void StatisticsManager::unlockAchievement(int id) {
  if (duplicate_) return;
  // With an Achievements component on the same entity the unlock also shows the banner; otherwise
  // only the flag is saved.
  if (auto* achievements = entity().get<Achievements>()) achievements->unlockAchievement(id);
  else records::unlock(id);
}

void StatisticsManager::gameOver(const GameOver& over) {
  // Counted before both the save and the check, so the first finished game already meets the
  // GameOver row with threshold 1.
  totalGamesPlayed = addCapped(totalGamesPlayed, 1);
  // The table shown after the game is that of the map and difficulty just played.
  loadHighScoreData();
  const int place = tryAddHighScore(over.round, over.kills, over.points, over.seconds);
  saveGlobalStats();
  // Published only after the table is in the player file, so a listener that reads the scores from
  // there finds the new one.
  if (place > 0) eng::events().publish(HighScorePlaced{place});
  checkAchievements(moment(records::AchievementCheck::GameOver));
}

records::RecordMoment StatisticsManager::moment(records::AchievementCheck check) const {
  records::RecordMoment m;
  m.check = check;
  m.grubKilled = grubKilled;
  m.totalGamesPlayed = totalGamesPlayed;
  m.totalPoints = totalPoints;
  if (GameManager* gm = GameManager::Instance()) {
    m.round = gm->round;
    m.difficulty = gm->difficulty;
  }
  return m;
}

void StatisticsManager::checkAchievements(const records::RecordMoment& m) {
  // Every row is tested at each moment, and rows met earlier match again; unlock refuses those
  // already saved, so each banner appears once. Several rows can be earned in one pass, in table
  // order.
  for (const records::AchievementRow& row : records::achievementTable())
    if (records::conditionMet(row, m)) unlockAchievement(row.id);
}

}  // namespace game
