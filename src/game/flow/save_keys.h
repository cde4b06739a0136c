#pragma once
// Every single key the game keeps in its two save files, with its type, its
// default and its file, in one table. The game reads and writes keys only
// through these rows, so every reader names the same default and every value
// read is checked: a number outside its range and a text outside its list
// read as the row says (clamped, or the default).
//
//   saveKeys::write(saveKeys::kRound, 4);
//   int round = saveKeys::read(saveKeys::kRound);
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/common/names.h"
#include "game/flow/save_files.h"

namespace game {

enum class SaveType { Bool, Int, Float, String, StringList };

/// What a number outside its range reads as.
enum class OutOfRange {
  Clamp,    ///< the nearest end of the range
  Default,  ///< the row's default (a value that cannot be right at all)
};

struct SaveKeyRow {
  /// The key in the file, exactly as written.
  const char* key;
  SaveType type;
  /// kRunSaveFile or kPlayerDataFile.
  const char* file;
  /// Default of a bool (0 or 1), int or float key read while missing or unusable.
  double number = 0;
  /// Default of a string key.
  const char* text = "";
  /// Numbers: the inclusive range a read value must lie in, and what one outside reads as.
  double min = std::numeric_limits<double>::lowest();
  double max = std::numeric_limits<double>::max();
  OutOfRange outOfRange = OutOfRange::Clamp;
  /// Strings: the only values that count (any text when empty); another reads as the default.
  std::span<const char* const> allowed = {};
  /// A list read only when the key exists: a missing one keeps the reader's own.
  bool readOnlyWhenPresent = false;
  /// A family of keys: each is a name (a key's, say) followed by `key`.
  bool followsAName = false;
};

namespace saveKeys {

inline constexpr double kIntMax = std::numeric_limits<int>::max();
/// A saved play timer beyond a day of play cannot be right (and a huge one
/// would freeze the timer, since adding a frame no longer changes it).
inline constexpr double kMostPlaySeconds = 86400;
inline constexpr int kHighestLevel = 50;
/// Skill points are earned one a level, so no count or allocation passes 49.
inline constexpr int kMostSkillPoints = kHighestLevel - 1;

// clang-format off
inline constexpr SaveKeyRow kRows[] = {
  // The run that can be continued, "SaveData.es3".
  {"activeSave", SaveType::Bool,   kRunSaveFile, 0},
  {"gameTimer",  SaveType::Float,  kRunSaveFile, 0, "", 0, kMostPlaySeconds, OutOfRange::Default},
  {"loadSave",   SaveType::Bool,   kRunSaveFile, 0},
  {"mapName",    SaveType::String, kRunSaveFile, 0, "House",  0, 0, OutOfRange::Default, kMapNames},
  {"difficulty", SaveType::String, kRunSaveFile, 0, "Normal", 0, 0, OutOfRange::Default, kDifficulties},
  {"round",      SaveType::Int,    kRunSaveFile, 1, "", 1, kIntMax},
  {"grubKilled", SaveType::Int,    kRunSaveFile, 0, "", 0, kIntMax},
  // The random weapon box: chosen once a run, which one, purchases there so
  // far (an index outside the group is the box group's to refuse).
  {"randomBoxSet",       SaveType::Bool, kRunSaveFile, 0},
  {"activatedRandomBox", SaveType::Int,  kRunSaveFile, 0},
  {"randomBought",       SaveType::Int,  kRunSaveFile, 0, "", 0, kIntMax},
  {"CompletedBookshelfMinigame", SaveType::Bool, kRunSaveFile, 0},
  {"codelockDoorRemoved",        SaveType::Bool, kRunSaveFile, 0},
  // The House's boss fight: begun (the sleeper was disturbed), won; and
  // another boss's fight running (the big boss only reads it).
  {"BigGrubWokenUp", SaveType::Bool, kRunSaveFile, 0},
  {"BigGrubDead",    SaveType::Bool, kRunSaveFile, 0},
  {"bossAlive",      SaveType::Bool, kRunSaveFile, 0},
  // "Blue KeypickedUp": that key was picked up.
  {"pickedUp", SaveType::Bool, kRunSaveFile, 0, "", 0, 0, OutOfRange::Clamp, {}, false, true},
  // The player's lasting progress, "PlayerData.es3".
  {"playerLvl",             SaveType::Int, kPlayerDataFile, 1, "", 1, kHighestLevel},
  {"playerXp",              SaveType::Int, kPlayerDataFile, 0, "", 0, kIntMax},
  {"playerSkillPoints",     SaveType::Int, kPlayerDataFile, 0, "", 0, kMostSkillPoints},
  {"playerDamagePoints",    SaveType::Int, kPlayerDataFile, 0, "", 0, kMostSkillPoints},
  {"playerPointGainPoints", SaveType::Int, kPlayerDataFile, 0, "", 0, kMostSkillPoints},
  {"playerSpeedPoints",     SaveType::Int, kPlayerDataFile, 0, "", 0, kMostSkillPoints},
  {"playerLuckPoints",      SaveType::Int, kPlayerDataFile, 0, "", 0, kMostSkillPoints},
  {"playerUnlockedTraps",   SaveType::StringList, kPlayerDataFile, 0, "", 0, 0, OutOfRange::Clamp, {}, true},
  // Lifetime statistics: a count no game could give reads as the default.
  {"totalGrubblesKilled",    SaveType::Int,   kPlayerDataFile, 0, "", 0, kIntMax, OutOfRange::Default},
  {"highestRound",           SaveType::Int,   kPlayerDataFile, 1, "", 1, kIntMax, OutOfRange::Default},
  {"totalGamesPlayed",       SaveType::Int,   kPlayerDataFile, 0, "", 0, kIntMax, OutOfRange::Default},
  {"totalAmountDamageDealt", SaveType::Float, kPlayerDataFile, 0, "", 0, std::numeric_limits<float>::max(), OutOfRange::Default},
  {"seconds",                SaveType::Int,   kPlayerDataFile, 0, "", 0, kIntMax, OutOfRange::Default},
  {"totalPoints",            SaveType::Int,   kPlayerDataFile, 0, "", 0, kIntMax, OutOfRange::Default},
};
// clang-format on

/// A key of the table, typed by the value it holds. Made only by key<T>(),
/// which finds the row at compile time: a name or type that the table does
/// not hold does not compile.
template <class T>
struct Key {
  std::size_t row;
  const SaveKeyRow& info() const { return kRows[row]; }
};

template <class T>
consteval SaveType typeOf() {
  if constexpr (std::is_same_v<T, bool>) return SaveType::Bool;
  else if constexpr (std::is_same_v<T, int>) return SaveType::Int;
  else if constexpr (std::is_same_v<T, float>) return SaveType::Float;
  else if constexpr (std::is_same_v<T, std::string>) return SaveType::String;
  else return SaveType::StringList;
}

template <class T>
consteval Key<T> key(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kRows); ++i)
    if (name == kRows[i].key && !kRows[i].followsAName) {
      if (kRows[i].type != typeOf<T>()) throw "the table gives this key another type";
      return Key<T>{i};
    }
  throw "the save-key table has no such key";
}

/// A family of keys named after something ("<key name>pickedUp").
struct KeyFamily {
  std::size_t row;
};

consteval KeyFamily family(std::string_view suffix) {
  for (std::size_t i = 0; i < std::size(kRows); ++i)
    if (suffix == kRows[i].key && kRows[i].followsAName) {
      if (kRows[i].type != SaveType::Bool) throw "key families hold flags";
      return KeyFamily{i};
    }
  throw "the save-key table has no such family";
}

inline constexpr Key<bool> kActiveSave = key<bool>("activeSave");
inline constexpr Key<float> kGameTimer = key<float>("gameTimer");
inline constexpr Key<bool> kLoadSave = key<bool>("loadSave");
inline constexpr Key<std::string> kMapName = key<std::string>("mapName");
inline constexpr Key<std::string> kDifficulty = key<std::string>("difficulty");
inline constexpr Key<int> kRound = key<int>("round");
inline constexpr Key<int> kGrubKilled = key<int>("grubKilled");
inline constexpr Key<bool> kRandomBoxSet = key<bool>("randomBoxSet");
inline constexpr Key<int> kActivatedRandomBox = key<int>("activatedRandomBox");
inline constexpr Key<int> kRandomBought = key<int>("randomBought");
/// Also kept by the flappy minigame, which shares the flag.
inline constexpr Key<bool> kCompletedBookshelfMinigame = key<bool>("CompletedBookshelfMinigame");
inline constexpr Key<int> kPlayerLvl = key<int>("playerLvl");
inline constexpr Key<int> kPlayerXp = key<int>("playerXp");
inline constexpr Key<int> kPlayerSkillPoints = key<int>("playerSkillPoints");
inline constexpr Key<int> kPlayerDamagePoints = key<int>("playerDamagePoints");
inline constexpr Key<int> kPlayerPointGainPoints = key<int>("playerPointGainPoints");
inline constexpr Key<int> kPlayerSpeedPoints = key<int>("playerSpeedPoints");
inline constexpr Key<int> kPlayerLuckPoints = key<int>("playerLuckPoints");
inline constexpr Key<int> kTotalGrubblesKilled = key<int>("totalGrubblesKilled");
inline constexpr Key<int> kHighestRound = key<int>("highestRound");
inline constexpr Key<int> kTotalGamesPlayed = key<int>("totalGamesPlayed");
inline constexpr Key<float> kTotalAmountDamageDealt = key<float>("totalAmountDamageDealt");
inline constexpr Key<int> kSeconds = key<int>("seconds");
inline constexpr Key<int> kTotalPoints = key<int>("totalPoints");
inline constexpr Key<bool> kCodelockDoorRemoved = key<bool>("codelockDoorRemoved");
inline constexpr Key<bool> kBigGrubWokenUp = key<bool>("BigGrubWokenUp");
inline constexpr Key<bool> kBigGrubDead = key<bool>("BigGrubDead");
inline constexpr Key<bool> kBossAlive = key<bool>("bossAlive");
inline constexpr KeyFamily kPickedUp = family("pickedUp");
inline constexpr Key<std::vector<std::string>> kPlayerUnlockedTraps =
    key<std::vector<std::string>>("playerUnlockedTraps");

/// The value under the key, checked against its row: missing, of another
/// type, outside the range or the list, it reads as the row says (a warning
/// names a value that had to be changed).
bool read(Key<bool> k);
int read(Key<int> k);
float read(Key<float> k);
std::string read(Key<std::string> k);
/// A list the row reads only when present gives `keep` when it is missing.
std::vector<std::string> read(Key<std::vector<std::string>> k, const std::vector<std::string>& keep);
/// The value only when the file holds one that its row accepts as it stands.
std::optional<std::string> readExact(Key<std::string> k);

/// The key of `name` in the family ("Blue Key" -> "Blue KeypickedUp").
std::string keyOf(KeyFamily f, const std::string& name);
bool read(KeyFamily f, const std::string& name);
void write(KeyFamily f, const std::string& name, bool value);
/// Writes true under a flag key held in memory until a save: one of the
/// table's flags or of its families. A key the table does not hold is not
/// written (an error names it), so no flag escapes the table.
void writeFlag(const std::string& key);

void write(Key<bool> k, bool value);
void write(Key<int> k, int value);
void write(Key<float> k, float value);
void write(Key<std::string> k, const std::string& value);
void write(Key<std::vector<std::string>> k, const std::vector<std::string>& value);

/// The table as text, one key a line: "FILE KEY TYPE DEFAULT" (the
/// preferences as "Preferences.json KEY TYPE DEFAULT (READER)"), for tools
/// that check the save files from outside.
std::string describeTable();

// ---- The preferences store -------------------------------------------------
// The settings of the menus, written with an immediate flush. Their readers
// name different defaults (the menu and a map disagree), so a row is one key
// as one reader reads it.

inline constexpr std::array<const char*, 2> kSwitchValues{"Enabled", "Disabled"};

struct PreferenceRow {
  const char* key;
  SaveType type;  ///< Float or String
  /// Who reads the key with this row's default.
  const char* readBy;
  double number = 0;
  const char* text = "";
  double min = std::numeric_limits<double>::lowest();
  double max = std::numeric_limits<double>::max();
  std::span<const char* const> allowed = {};
};

// clang-format off
inline constexpr PreferenceRow kPreferenceRows[] = {
  {"musicVolume", SaveType::Float,  "main menu", 1.0, "", 0, 1},
  {"musicVolume", SaveType::Float,  "map",       0.8, "", 0, 1},
  {"brightness",  SaveType::Float,  "slider",    0.5, "", 0, 10},
  {"brightness",  SaveType::Float,  "colour grading", 0, "", 0, 10},
  {"HighQuality", SaveType::String, "map",          0, "Disabled", 0, 0, kSwitchValues},
  {"HighQuality", SaveType::String, "main menu",    0, "Enabled",  0, 0, kSwitchValues},
  {"Bloom",       SaveType::String, "pause screen", 0, "Enabled",  0, 0, kSwitchValues},
  {"Bloom",       SaveType::String, "main menu",    0, "Enabled",  0, 0, kSwitchValues},
  {"Bloom",       SaveType::String, "map",          0, "Disabled", 0, 0, kSwitchValues},
  {"UseAutoAim",  SaveType::String, "any",          0, "Enabled",  0, 0, kSwitchValues},
  // The player's rebinding and on-screen sticks, small JSON objects the
  // engine checks as it applies them (eng::BindingOverrides, eng::TouchStickLayout).
  {"InputBindings", SaveType::String, "controls", 0, ""},
  {"TouchSticks",   SaveType::String, "controls", 0, ""},
  {"shakeStrength", SaveType::Float, "any", 1.0, "", 0, 1},
  {"uiScale",       SaveType::Float, "any", 1.0, "", 0.7, 1.5},
};
// clang-format on

template <class T>
struct Pref {
  std::size_t row;
};

template <class T>
consteval Pref<T> pref(std::string_view name, std::string_view readBy) {
  for (std::size_t i = 0; i < std::size(kPreferenceRows); ++i)
    if (name == kPreferenceRows[i].key && readBy == kPreferenceRows[i].readBy) {
      if (kPreferenceRows[i].type != typeOf<T>()) throw "the table gives this preference another type";
      return Pref<T>{i};
    }
  throw "the preference table has no such key for that reader";
}

inline constexpr Pref<float> kMenuMusicVolume = pref<float>("musicVolume", "main menu");
inline constexpr Pref<float> kMapMusicVolume = pref<float>("musicVolume", "map");
inline constexpr Pref<float> kSliderBrightness = pref<float>("brightness", "slider");
inline constexpr Pref<float> kGradingBrightness = pref<float>("brightness", "colour grading");
inline constexpr Pref<std::string> kMapHighQuality = pref<std::string>("HighQuality", "map");
inline constexpr Pref<std::string> kMenuHighQuality = pref<std::string>("HighQuality", "main menu");
inline constexpr Pref<std::string> kPauseBloom = pref<std::string>("Bloom", "pause screen");
inline constexpr Pref<std::string> kMenuBloom = pref<std::string>("Bloom", "main menu");
inline constexpr Pref<std::string> kMapBloom = pref<std::string>("Bloom", "map");
inline constexpr Pref<std::string> kUseAutoAim = pref<std::string>("UseAutoAim", "any");
inline constexpr Pref<std::string> kInputBindings = pref<std::string>("InputBindings", "controls");
inline constexpr Pref<std::string> kTouchSticks = pref<std::string>("TouchSticks", "controls");
/// Screen shake, 0 (none) to 1 (full).
inline constexpr Pref<float> kShakeStrength = pref<float>("shakeStrength", "any");
/// Every canvas's size, 0.7 to 1.5 of the laid-out size.
inline constexpr Pref<float> kUIScale = pref<float>("uiScale", "any");

/// The stored value, checked against the row: a number outside the range (or
/// not finite) or a text outside the list reads as the reader's default, with
/// a warning naming the key.
float read(Pref<float> p);
std::string read(Pref<std::string> p);
/// A switch preference reads "Enabled".
bool enabled(Pref<std::string> p);
/// Stores the value and flushes the preferences at once.
void write(Pref<float> p, float value);
void write(Pref<std::string> p, const std::string& value);
/// Stores a switch preference as "Enabled" or "Disabled".
void writeSwitch(Pref<std::string> p, bool on);

}  // namespace saveKeys

/// What the main menu shows and continues: only a run that was saved, names
/// one of the maps and one of the difficulties (a scene name from a file is
/// never loaded as it stands).
struct ContinuableRun {
  std::string mapName;
  std::string difficulty;
  int round = 1;
};
std::optional<ContinuableRun> continuableRun();

}  // namespace game
