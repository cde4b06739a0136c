/*
 * Holds the fixed list of achievements and answers questions about single rows. Callers walk
 * achievementTable or fetch one row by number, then ask conditionMet whether the current records
 * earn it and isUnlocked whether the player file already has it. The two answers are independent:
 * conditionMet looks only at the moment it is given and keeps no memory of earlier ones. Nothing
 * here writes to the file.
 */
#include "game/records/achievement_table.h"

#include <iterator>

#include "engine/storage/saves_service.h"
#include "game/flow/save_files.h"

namespace game::records {

namespace {

using C = AchievementCheck;

// clang-format off
constexpr AchievementRow kRows[] = {
  {1,  "onlyTheBeginning",      "Only The Beginning",   "Played your very first game of Grubbles!", "Only The Beginning", C::GameOver, 1},
  {2,  "killed100Grub",         "Down you go!",         "Killed 100 Grubbles!",       "Down you go!",         C::Kill, 100},
  {3,  "killed1000Grub",        "Why do you even try?", "Killed 1000 Grubbles!",      "Why do you even try?", C::Kill, 1000},
  {4,  "killed10000Grub",       "Grubble Destroyer",    "Killed 10 000 Grubbles!",    "Grubble Destroyer",    C::Kill, 10000},
  {5,  "killed100000Grub",      "Okay, now it's just ridicilous...", "Killed 100 000 Grubbles!", "Okay, now it's just ridicilous...", C::Kill, 100000},
  {6,  "warmUp",                "Warmed up",            "Played 50 games of Grubbles!", "Warmed up",          C::GameOver, 50},
  {7,  "houseMapCompleted",     "House Map Completed",  "Completed the House Map",    "House Map Completed",  C::Awarded},
  {8,  "labMapCompleted",       "Lab Map Completed",    "Completed the Lab Map",      "Lab Map Completed",    C::Awarded},
  {9,  "planeMapCompleted",     "Plane Map Completed",  "Completed the Plane Map",    "Plane Map Completed",  C::Awarded},
  {10, "reachedLevel10",        "Round 10 Reached",     "Reached Round 10",           "Round 10 Reached",     C::RoundBegins, 10},
  {11, "reachedLevel20",        "Round 20 Reached",     "Reached Round 20",           "Round 20 Reached",     C::RoundBegins, 20},
  {12, "reachedLevel30",        "Round 30 Reached",     "Reached Round 30",           "Round 30 Reached!",    C::RoundBegins, 30},
  {13, "cubelockHolmes",        "Cubelock Holmes",      "Solved the Sign Puzzle",     "Cubelock Holmes",      C::Awarded},
  {14, "binaryExpert",          "Binary Expert 110110", "Solved the Binary Puzzle",   "Binary Expert 110110", C::Awarded},
  {15, "neverAgain",            "Never again...",       "Did the poorly made clone game", "Never again...",   C::Awarded},
  {16, "consolationPrize",      "Consolation Prize",    "Blew yourself up with your own explosives. Nice!", "Consolation Prize", C::Awarded},
  {17, "reachedPlayerLevel10",  "Reached Player Level 10", "Title, basically...",   "Reached Player Level 10", C::Awarded},
  {18, "reachedPlayerLevel25",  "OVER 9000...eh, 24",   "Reached Player Level 25",    "OVER 9000...eh, 24",   C::Awarded},
  {19, "reachedPlayerLevel50",  "Reached Max Player Level", "Reached Player Level 50", "Max Level!",         C::Awarded},
  {20, "foundLabSecret",        "Pew pew!",             "Found the Secret in Lab",    "Pew pew!",             C::Awarded},
  {21, "fullyWeaponUpgrade",    "This is gonna hurt",   "Fully upgraded a weapon",    "This is gonna hurt",   C::Awarded},
  {22, "foundAllTheTraps",      "MacGyver would be proud", "Discovered all the traps", "MacGyver would be proud", C::Awarded},
  {23, "bugAbuser",             "Bug Abuser",           "Make a Red Grubble blow up a cracked wall", "Bug Abuser", C::Awarded},
  {24, "pointCollector10000",   "Point Collector",      "Collected 10 000 points in total",   "Point Collector",   C::PointGain, 10000},
  {25, "pointCollector100000",  "Point Collector 2",    "Collected 100 000 points in total",  "Point Collector 2", C::PointGain, 100000},
  {26, "pointCollector1000000", "Millionaire",          "Collected 1 000 000 Points in total", "Millionaire",      C::PointGain, 1000000},
  {27, "casinoMapCompleted",    "Casino Completed!",    "You completed the Casino Map!", "Casino Completed!", C::Awarded},
  {28, "tooEasyForMe",          "Completed 20 rounds on easy!",      "Maybe time to notch up the difficulty?",       "Too easy for me!",       C::RoundBegins, 20, "Easy"},
  {29, "stillTooEasyForMe",     "Completed 20 rounds on hard!",      "Do you dare do this on nightmare difficulty?", "Still too easy for me!", C::RoundBegins, 20, "Hard"},
  {30, "okaythatwashard",       "Completed 20 rounds on nightmare!", "Wow...Just, wow...",                          "Okay, that was hard...", C::RoundBegins, 20, "Nightmare"},
};
// clang-format on

constexpr bool numberedInOrder() {
  // Runs at compile time through the static_assert below, so a row inserted, removed or renumbered
  // out of sequence stops the build instead of shifting the lookups by number.
  for (std::size_t i = 0; i < std::size(kRows); ++i)
    if (kRows[i].id != static_cast<int>(i) + 1) return false;
  // The order test alone would accept a longer or shorter table, so the size is pinned too; adding
  // an achievement means changing this count as well as the limits stated in the header.
  return std::size(kRows) == 30;
}
static_assert(numberedInOrder(), "the table holds achievements 1 to 30, row i numbered i + 1");

}  // namespace

// The rows have static storage, so the span and row pointers handed out stay valid for the whole
// run.
std::span<const AchievementRow> achievementTable() { return kRows; }

const AchievementRow* achievementRow(int id) {
  // The range test comes before the indexing, so 0, negative numbers and 31 give null rather than
  // a read outside the array.
  if (id < 1 || id > static_cast<int>(std::size(kRows))) return nullptr;
  // Direct indexing works because row i carries number i + 1: id 30 reads kRows[29].
  return &kRows[id - 1];
}

bool conditionMet(const AchievementRow& row, const RecordMoment& moment) {
  // A row is looked at only at its own kind of moment, so a kill cannot earn a points row even if
  // the total already suffices. Awarded rows leave here as well; without that test they would
  // match a default RecordMoment, whose check is also Awarded.
  if (row.check == C::Awarded || row.check != moment.check) return false;
  switch (row.check) {
    // Thresholds use >= because a value may jump past the exact number: a total going from 9950 to
    // 10050 points still earns the 10000 row. It also means a met row stays met at later moments,
    // so repeats have to be filtered by whoever unlocks.
    case C::GameOver: return moment.totalGamesPlayed >= row.threshold;
    case C::Kill: return moment.grubKilled >= row.threshold;
    case C::PointGain: return moment.totalPoints >= row.threshold;
    case C::RoundBegins:
      // The null test must come first, since a row without a difficulty counts at every one. The
      // comparison is by text and case-sensitive: round 20 on "Hard" meets rows 11 and 29, but not
      // 28 or 30.
      return moment.round >= row.threshold && (!row.difficulty || moment.difficulty == row.difficulty);
    case C::Awarded: break;
  }
  return false;
}

// Only the presence of the key counts; the stored value is not read.
bool isUnlocked(const AchievementRow& row) { return eng::saves().keyExists(row.key, kPlayerDataFile); }

}  // namespace game::records
