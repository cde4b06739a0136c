/*
 * Pins down how SaveStore treats sound data: typed values come back unchanged, every file has its
 * own keys, and a missing file, missing key or other type gives the caller's default. Most tests
 * write through one store and read through a second one on the same directory, which separates
 * what is on disk from what the first store holds in memory. Calls that name no file use the one
 * given to the constructor. The remaining tests cover the JSON layout, deletion, refused names and
 * floats, and creation of the directory.
 */
#include "engine/storage/save_store.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "storage_fixture.h"

namespace eng::test {
namespace {

using Strings = std::vector<std::string>;
using SaveStoreTest = StorageTest;

// Reads key back with the getter matching the type of like, from the default file.
SaveValue readBack(const SaveStore& store, const std::string& key, const SaveValue& like) {
  // Each default differs from the expected value, so a key that was lost cannot pass as a match.
  return std::visit(
      [&](const auto& v) -> SaveValue {
        using T = std::decay_t<decltype(v)>;
        // if constexpr drops the branches for the other types, which would not compile: v ^ 1, for
        // one, has no meaning for a string.
        if constexpr (std::is_same_v<T, bool>) return store.getBool(key, !v);
        // Flipping the lowest bit always gives another int, 7 becoming 6, and cannot overflow,
        // whereas v + 1 would at INT_MAX.
        if constexpr (std::is_same_v<T, int>) return store.getInt(key, v ^ 1);
        if constexpr (std::is_same_v<T, float>) return store.getFloat(key, -1.25f);
        if constexpr (std::is_same_v<T, std::string>) return store.getString(key, "<default>");
        if constexpr (std::is_same_v<T, Strings>) return store.getStrings(key, {"<default>"});
      },
      like);
}

TEST_F(SaveStoreTest, TypedValuesRoundTripThroughANewStore) {
  // The rows aim at the edges of each type: the int limits, the largest finite and smallest
  // subnormal float, floats with no exact decimal form, empty strings and lists, text that needs
  // escaping, and keys with spaces or non-ASCII letters.
  const std::vector<std::pair<std::string, SaveValue>> table = {
      {"activeSave", true},
      {"BossDead", false},
      {"zero", 0},
      {"round", 7},
      {"negative", -12},
      {"intMax", INT_MAX},
      {"intMin", INT_MIN},
      {"wholeFloat", 1.0f},
      {"tenth", 0.1f},
      {"tiny", -3.5e-7f},
      {"floatMax", FLT_MAX},
      {"denormal", FLT_TRUE_MIN},
      {"gameTimer", 1234.5678f},
      {"empty", std::string()},
      {"mapName", std::string("House")},
      {"unicode", std::string("Grüße, 日本語, 🐛")},
      {"escapes", std::string("line\nbreak \"quoted\" \\ tab\t")},
      {"noTraps", Strings{}},
      {"playerUnlockedTraps", Strings{"Nailtrap", "", "Eisfalle ❄"}},
      {"Gas Can PickedUp", true},
      {"schlüssel ключ", 5},
  };
  {
    SaveStore store(dir, "SaveData.es3");
    for (const auto& [key, value] : table) store.put(key, value);
  }
  SaveStore reopened(dir, "SaveData.es3");
  for (const auto& [key, value] : table) {
    // Compares the variants exactly, both type and value, so a float that loses its last bit on
    // the way through the text fails here.
    EXPECT_EQ(readBack(reopened, key, value), value) << key;
    EXPECT_TRUE(reopened.keyExists(key)) << key;
  }
  // warnings.front() is evaluated only when the check fails, and then the vector is not empty.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_TRUE(errors.empty());
}

TEST_F(SaveStoreTest, FileIsReadableJsonThatKeepsIntAndFloatApart) {
  SaveStore store(dir, "SaveData.es3");
  store.put("asInt", 1);
  store.put("asFloat", 1.0f);
  store.put("tenth", 0.1f);
  store.put("asString", "1");  // a string literal is stored as a string, not a bool
  const nlohmann::json doc = nlohmann::json::parse(readFile(dir / "SaveData.es3"));
  EXPECT_EQ(doc["version"], 1);
  EXPECT_TRUE(doc["values"]["asInt"]["int"].is_number_integer());
  EXPECT_TRUE(doc["values"]["asFloat"]["float"].is_number_float());
  EXPECT_EQ(doc["values"]["asString"]["string"], "1");
  // Floats are written in their shortest form, not as a widened double.
  EXPECT_NE(readFile(dir / "SaveData.es3").find("{\"float\":0.1}"), std::string::npos);

  SaveStore reopened(dir, "SaveData.es3");
  // The stored tag decides, not the number: 1.0 is whole, yet it does not read as an int.
  EXPECT_EQ(reopened.getInt("asFloat", -1), -1);
  EXPECT_EQ(reopened.getString("asInt", "none"), "none");
  EXPECT_EQ(reopened.getFloat("tenth", 0), 0.1f);
}

TEST_F(SaveStoreTest, MissingFileKeyOrOtherTypeGivesTheDefault) {
  SaveStore store(dir, "SaveData.es3");
  store.put("text", std::string("7"));
  store.put("number", 3);
  store.put("fraction", 2.5f);
  store.put("flag", true);
  store.put("list", Strings{"a"});
  store.putJson("blob", {{"hp", 3}}, "SaveData.es3");

  // The stored contents here would convert easily, "7" to 7 or 3 to true, but a getter accepts its
  // own type only. The single exception is the int read as a float below.
  EXPECT_EQ(store.getInt("text", 9), 9);
  EXPECT_EQ(store.getBool("number", false), false);
  EXPECT_EQ(store.getInt("fraction", 9), 9);
  EXPECT_EQ(store.getString("flag", "d"), "d");
  EXPECT_EQ(store.getString("list", "d"), "d");
  EXPECT_EQ(store.getStrings("text", {"d"}), Strings{"d"});
  EXPECT_EQ(store.getInt("blob", 9), 9);
  // getJson takes no default; a missing key or another type gives an empty result that tests as
  // false.
  EXPECT_FALSE(store.getJson("number", "SaveData.es3"));
  EXPECT_EQ(store.getFloat("number", 0), 3.0f);  // an int widens to a float

  EXPECT_EQ(store.getInt("absent", 42), 42);
  EXPECT_EQ(store.getInt("playerLvl", "PlayerData.es3", 1), 1);
  EXPECT_EQ(store.getStrings("playerUnlockedTraps", "PlayerData.es3", {}), Strings{});
  EXPECT_FALSE(store.getJson("PlayerScript", "PlayerData.es3"));
  // Reading a missing file does not create it.
  EXPECT_FALSE(store.fileExists("PlayerData.es3"));
  EXPECT_EQ(listing(), std::set<std::string>{"SaveData.es3"});
}

TEST_F(SaveStoreTest, FilesKeepTheirOwnKeysAndSurviveANewStore) {
  {
    SaveStore store(dir, "SaveData.es3");
    store.put("round", 4);
    store.put("round", 9, "PlayerData.es3");
    store.put("highestRound", 12, "PlayerData.es3");
    store.putJson("RoundManager", {{"round", 4}, {"bossMode", false}, {"midRoundTimer", 1.5}}, "SaveData.es3");
  }
  SaveStore store(dir, "SaveData.es3");
  EXPECT_EQ(store.getInt("round", 0), 4);
  EXPECT_EQ(store.getInt("round", "PlayerData.es3", 0), 9);
  EXPECT_FALSE(store.keyExists("highestRound"));
  EXPECT_TRUE(store.keyExists("highestRound", "PlayerData.es3"));
  // "round" was put first, so the expected order shows that keys do not come back in the order of
  // insertion.
  EXPECT_EQ(store.keys("PlayerData.es3"), (Strings{"highestRound", "round"}));
  EXPECT_EQ(store.getJson("RoundManager", "SaveData.es3"),
            (nlohmann::json{{"round", 4}, {"bossMode", false}, {"midRoundTimer", 1.5}}));
}

TEST_F(SaveStoreTest, DeleteKeyAndDeleteFile) {
  SaveStore store(dir, "SaveData.es3");
  // Opening a store does not create its file; the first put does.
  EXPECT_FALSE(store.fileExists("SaveData.es3"));
  store.put("activeSave", true);
  store.put("round", 3);
  store.put("playerLvl", 5, "PlayerData.es3");
  EXPECT_TRUE(store.fileExists("SaveData.es3"));

  store.deleteKey("round", "SaveData.es3");
  EXPECT_FALSE(store.keyExists("round"));
  // A fresh store sees the key gone, so deleteKey has already rewritten the file without waiting
  // for another put.
  EXPECT_FALSE(SaveStore(dir, "SaveData.es3").keyExists("round"));
  EXPECT_TRUE(SaveStore(dir, "SaveData.es3").keyExists("activeSave"));

  store.deleteFile("SaveData.es3");
  EXPECT_FALSE(store.fileExists("SaveData.es3"));
  EXPECT_FALSE(store.keyExists("activeSave"));
  EXPECT_EQ(listing(), std::set<std::string>{"PlayerData.es3"});

  // A new run starts the file afresh, without the old keys.
  store.put("round", 1);
  EXPECT_EQ(SaveStore(dir, "SaveData.es3").keys("SaveData.es3"), Strings{"round"});
  EXPECT_EQ(store.getInt("playerLvl", "PlayerData.es3", 1), 5);
  store.deleteFile("Never.es3");  // deleting what is not there is fine
  EXPECT_TRUE(errors.empty());
}

TEST_F(SaveStoreTest, FileNamesThatLeaveTheDirectoryAreRejected) {
  // The store sits one level below dir, so a name that climbed out with "../" would leave a file
  // where listing() can see it.
  const std::filesystem::path inner = dir / "saves";
  SaveStore store(inner, "SaveData.es3");
  // Besides real escapes, the list holds names that stand for a directory, a backslash separator,
  // and "x..es3", which would stay inside but is refused too.
  for (const std::string name : {"../PlayerData.es3", "sub/x.es3", "/tmp/x.es3", "a\\b.es3", "..", ".", "", "x..es3"}) {
    // Cleared for every name, so the last check in the loop proves that this name was reported and
    // not an earlier one.
    errors.clear();
    store.put("k", 1, name);
    store.putJson("k", {1}, name);
    EXPECT_EQ(store.getInt("k", name, 7), 7) << name;
    EXPECT_FALSE(store.fileExists(name)) << name;
    EXPECT_FALSE(errors.empty()) << name;
  }
  EXPECT_TRUE(std::filesystem::is_empty(inner));
  EXPECT_EQ(listing(), std::set<std::string>{"saves"});
}

TEST_F(SaveStoreTest, NonFiniteFloatIsRefusedAndKeepsTheOldValue) {
  SaveStore store(dir, "SaveData.es3");
  store.put("gameTimer", 5.0f);
  store.put("gameTimer", std::nanf(""));
  // JSON has no way to write NaN or infinity. Each refused put logs one error, and the 5.0 written
  // before stays in the file.
  store.put("gameTimer", INFINITY);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(SaveStore(dir, "SaveData.es3").getFloat("gameTimer", 0), 5.0f);
}

TEST_F(SaveStoreTest, CreatesItsDirectory) {
  SaveStore store(dir / "a" / "b", "SaveData.es3");
  // The constructor makes the missing parents as well, before anything is put.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b"));
  store.put("round", 2);
  EXPECT_TRUE(std::filesystem::exists(dir / "a" / "b" / "SaveData.es3"));
}

}  // namespace
}  // namespace eng::test
