#pragma once
// The records of the game in play, one manager per scene. It counts this
// game's kills (`grubKilled`, kept in the run save as "grubKilled", so a
// continued game goes on counting) and the lifetime counters kept in
// "PlayerData.es3", and holds the five-place score table of the map and
// difficulty in play. Everything it counts arrives as game events (kills,
// hits, points, rounds, the game over), so no part of play calls it; the
// game manager writes `seconds` once a second of play. On the game over it
// counts the game, places it in the table (answering HighScorePlaced), saves
// and looks at the achievements that depend on games played. Achievements
// earned anywhere (AchievementEarned) go to the `Achievements` beside it.
#include <string>

#include "engine/core/event_bus.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "game/records/achievement_table.h"
#include "game/records/high_scores.h"

namespace game {

struct GameOver;

class StatisticsManager : public eng::Component {
  GRUBBLES_COMPONENT_BODY(StatisticsManager)
  /// The live manager of the current scene.
  static StatisticsManager* statsManager;

  /// The manager of the main menu scene (no game to count).
  bool inMenu = false;
  /// Enemies killed in the current game.
  int grubKilled = 0;
  /// Enemies killed over all games.
  int totalGrubblesKilled = 0;
  /// Highest round ever begun.
  int highestRound = 1;
  /// Games that ended in a game over.
  int totalGamesPlayed = 0;
  /// Damage dealt to enemies over all games, critical hits included (damage points).
  float totalAmountDamageDealt = 0;
  /// Seconds of play over all games (game clock, counted by the game manager).
  int seconds = 0;
  /// Points credited over all games, after the player's multipliers.
  int totalPoints = 0;
  /// Map whose score table is held.
  std::string mapName;
  /// Difficulty whose score table is held.
  std::string difficulty;
  /// Place (1-5) the last game took in the table; 0 when it took none.
  int newRecordPlace = 0;
  /// The held table, place 1 first.
  records::HighScoreTable highScores{};

  /// Writes this game's kills to the run save and the played seconds to the player file.
  void save();
  /// Reads this game's kills back from the run save (a continued game).
  void load();
  /// Writes the six lifetime counters to the player file.
  void saveGlobalStats();
  /// Reads the six lifetime counters (missing or unusable values as their defaults).
  void loadGlobalStats();
  /// Takes the map and difficulty of the game manager and reads their table.
  void loadHighScoreData();
  /// Writes the held table under the current map and difficulty, and the lifetime kills.
  void saveHighScoreData();
  /// Places a result in the held table (saving it when it enters); gives the place or 0.
  int tryAddHighScore(int round, int kills, int points, int time);
  int getNewRecordPlace() const { return newRecordPlace; }
  /// Earns achievement `id` through the `Achievements` on this entity.
  void unlockAchievement(int id);

  void onCreate() override;
  void onDestroy() override;
  void onAppPause(bool paused) override;
  void onAppQuit() override;

 private:
  void gameOver(const GameOver& over);
  // Earns every row of this kind whose condition the moment meets, in number order.
  void checkAchievements(const records::RecordMoment& moment);
  records::RecordMoment moment(records::AchievementCheck check) const;

  eng::EventBus::Subscription killed_, hit_, points_, round_, over_, earned_;
  bool duplicate_ = false;
};

}  // namespace game
