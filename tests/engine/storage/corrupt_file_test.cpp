/*
 * Feeds damaged or wrongly typed files to SaveStore and Preferences and checks that play can go
 * on: reads fall back to the caller's default, a warning is logged once, and unreadable bytes
 * survive under a .corrupt name when the file is next written or deleted. One parameterized
 * scenario runs over a table of bad contents; the plain tests after it cover neighbouring files,
 * repeated corruption, deep nesting, deletion and type mismatches. Bad bytes are planted on disk
 * before the store that reads them is built, and the counts come from the vectors that the
 * fixture's log sink fills.
 */
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "storage_fixture.h"

namespace eng::test {
namespace {

struct BadFile {
  // Becomes the last part of the generated test name, so it must be unique in the table and use
  // only characters GoogleTest accepts there, which rules out spaces and dashes.
  std::string name;
  std::string bytes;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// BadFile. Without it a failure would print the struct's raw bytes.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

// A valid document in the store's format: every value sits in an object whose single key is its
// type. Half of this text leaves braces open, which makes the Truncated case.
std::string goodSave() {
  return "{\n  \"version\": 1,\n  \"values\": {\n    \"round\": {\"int\": 12},\n"
         "    \"mapName\": {\"string\": \"House\"}\n  }\n}\n";
}

// Sets the bad entry beside a sound "round" of 3. The scenario reads "round" with a default of 1,
// so getting 1 shows that one bad entry makes the whole file unreadable, not just its own key.
std::string withEntry(const std::string& entry) {
  return "{\"version\": 1, \"values\": {\"round\": {\"int\": 3}, \"bad\": " + entry + "}}";
}

class CorruptFileTest : public StorageTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(CorruptFileTest, ReadsAsEmptyWarnsOnceAndIsKeptAsideOnTheNextWrite) {
  const std::string bytes = GetParam().bytes;
  writeFile(dir / "PlayerData.es3", bytes);
  SaveStore store(dir, "SaveData.es3");

  EXPECT_EQ(store.getInt("round", "PlayerData.es3", 1), 1);
  EXPECT_FALSE(store.keyExists("round", "PlayerData.es3"));
  EXPECT_TRUE(store.keys("PlayerData.es3").empty());
  EXPECT_EQ(store.getString("mapName", "PlayerData.es3", "Lab"), "Lab");
  // Four reads came before this and share one warning. ASSERT stops the test here on a wrong
  // count, because the next line indexes warnings[0].
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("PlayerData.es3"), std::string::npos) << warnings[0];
  EXPECT_EQ(readFile(dir / "PlayerData.es3"), bytes);  // reading changes nothing on disk

  // The first write moves the bad file aside. The new file then holds this key alone, since
  // nothing is salvaged from the old bytes.
  store.put("playerLvl", 2, "PlayerData.es3");
  EXPECT_EQ(readFile(dir / "PlayerData.es3.corrupt"), bytes);
  SaveStore reopened(dir, "SaveData.es3");
  EXPECT_EQ(reopened.keys("PlayerData.es3"), std::vector<std::string>{"playerLvl"});
  store.put("playerXp", 3, "PlayerData.es3");
  EXPECT_EQ(readFile(dir / "PlayerData.es3.corrupt"), bytes);  // kept aside once, not again
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(errors.empty());
}

// The numeric cases each pass a different limit: 3000000000 is above the 32-bit int maximum of
// 2147483647, 1e300 fits a double but not a float (about 3.4e38), and 1e400 fits neither.
INSTANTIATE_TEST_SUITE_P(
    Files, CorruptFileTest,
    ::testing::Values(
        BadFile{"Truncated", goodSave().substr(0, goodSave().size() / 2)}, BadFile{"Empty", ""},
        BadFile{"NotJson", "PlayerData"}, BadFile{"NotAnObject", "[1, 2]"}, BadFile{"NoVersion", "{\"values\": {}}"},
        BadFile{"FutureVersion", "{\"version\": 2, \"values\": {}}"},
        BadFile{"ValuesNotObject", "{\"version\": 1, \"values\": []}"}, BadFile{"UntaggedValue", withEntry("3")},
        BadFile{"UnknownTag", withEntry("{\"double\": 3}")},
        BadFile{"TwoTags", withEntry("{\"int\": 3, \"float\": 3}")},
        BadFile{"IntAsText", withEntry("{\"int\": \"3\"}")}, BadFile{"IntWithFraction", withEntry("{\"int\": 1.5}")},
        BadFile{"IntTooBig", withEntry("{\"int\": 3000000000}")},
        BadFile{"FloatTooBig", withEntry("{\"float\": 1e300}")},
        BadFile{"NumberBeyondDouble", withEntry("{\"float\": 1e400}")},
        BadFile{"NumberBeyondDoubleInABlob", withEntry("{\"json\": {\"hp\": -1e400}}")},
        BadFile{"NestedTooDeeply", withEntry("{\"json\": " + std::string(10000, '[') + std::string(10000, ']') + "}")},
        BadFile{"ListOfNumbers", withEntry("{\"strings\": [\"a\", 2]}")}),
    [](const auto& info) { return info.param.name; });

using CorruptFileAsideTest = StorageTest;

TEST_F(CorruptFileAsideTest, OtherFilesStayReadable) {
  writeFile(dir / "SaveData.es3", goodSave());
  writeFile(dir / "PlayerData.es3", "{\"version\": 1, \"val");
  SaveStore store(dir, "SaveData.es3");
  EXPECT_EQ(store.getInt("round", 0), 12);
  EXPECT_EQ(store.getInt("round", "PlayerData.es3", 0), 0);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(CorruptFileAsideTest, ASecondUnreadableFileIsKeptBesideTheFirst) {
  for (const std::string bytes : {"first", "second", "third"}) {
    // From the second pass on, this overwrites the valid file that the previous put left, so each
    // pass meets a freshly broken file through a new store.
    writeFile(dir / "SaveData.es3", bytes);
    SaveStore(dir, "SaveData.es3").put("round", 1);
  }
  EXPECT_EQ(readFile(dir / "SaveData.es3.corrupt"), "first");
  EXPECT_EQ(readFile(dir / "SaveData.es3.corrupt.2"), "second");
  EXPECT_EQ(readFile(dir / "SaveData.es3.corrupt.3"), "third");
  EXPECT_EQ(SaveStore(dir, "SaveData.es3").getInt("round", 0), 1);
}

TEST_F(CorruptFileAsideTest, ADeepButAllowedValueIsWrittenWithoutIndentation) {
  // Indenting would cost the depth in spaces on every line: 90 levels made
  // 16 KB of a value that is 180 bytes written plainly.
  nlohmann::json deep = 1;
  for (int i = 0; i < 90; ++i) deep = nlohmann::json::array({deep});
  SaveStore(dir, "SaveData.es3").putJson("AutoSave", deep, "SaveData.es3");
  // 90 pairs of brackets and one digit make 181 bytes, so 400 leaves room for the version, key and
  // type tag but not for indentation.
  EXPECT_LT(std::filesystem::file_size(dir / "SaveData.es3"), 400u);
  EXPECT_EQ(SaveStore(dir, "SaveData.es3").getJson("AutoSave", "SaveData.es3"), deep);
  EXPECT_TRUE(warnings.empty());
}

// A new run deletes the old run save; an unreadable one is kept aside
// instead, as its warning says, and the new file starts afresh.
TEST_F(CorruptFileAsideTest, DeletingAnUnreadableFileKeepsItAside) {
  writeFile(dir / "SaveData.es3", "garbage");
  SaveStore store(dir, "SaveData.es3");
  // An unreadable file still counts as existing, although its keys read as absent.
  EXPECT_TRUE(store.fileExists("SaveData.es3"));
  store.deleteFile("SaveData.es3");
  EXPECT_FALSE(store.fileExists("SaveData.es3"));
  store.put("round", 1);
  EXPECT_EQ(listing(), (std::set<std::string>{"SaveData.es3", "SaveData.es3.corrupt"}));
  EXPECT_EQ(readFile(dir / "SaveData.es3.corrupt"), "garbage");
  EXPECT_EQ(store.getInt("round", 0), 1);
}

// A value of the wrong type reads as the default the caller gives, with one
// warning naming the file and the key however often it is read.
TEST_F(CorruptFileAsideTest, AValueOfTheWrongTypeReadsAsTheDefaultWithOneWarning) {
  writeFile(dir / "PlayerData.es3",
            R"({"version": 1, "values": {"playerLvl": {"string": "x"}, "playerXp": {"int": 7}}})");
  writeFile(dir / "Preferences.json", R"({"version": 1, "values": {"musicVolume": {"strings": ["loud"]}}})");
  SaveStore store(dir, "SaveData.es3");
  Preferences prefs(dir / "Preferences.json");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(store.getInt("playerLvl", "PlayerData.es3", 1), 1);
    EXPECT_FLOAT_EQ(store.getFloat("playerXp", "PlayerData.es3", 0), 7) << "a whole number reads as a number";
    EXPECT_FLOAT_EQ(prefs.getFloat("musicVolume", 1), 1);
    EXPECT_EQ(store.getString("missing", "PlayerData.es3", "none"), "none") << "a missing key is no fault";
  }
  // Three passes over two mistyped keys give two warnings, in the order the keys are first read.
  // The int read as a float and the missing key add none.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("PlayerData.es3: \"playerLvl\" holds a text"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("Preferences.json: \"musicVolume\" holds a list"), std::string::npos) << warnings[1];
}

}  // namespace
}  // namespace eng::test
