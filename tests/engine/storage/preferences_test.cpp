/*
 * Checks that settings stay in memory until flush() writes them, that an unreadable file gives
 * defaults and is kept under a .corrupt name at the next flush, and that userDataDirectory prefers
 * an explicit override to the per-user folder. A second Preferences on the same path shows what
 * really reached the disk.
 */
#include "engine/storage/preferences.h"

#include <cstdlib>

#include "engine/storage/data_dir.h"
#include "storage_fixture.h"

namespace eng::test {
namespace {

using PreferencesTest = StorageTest;
using DataDirTest = StorageTest;

TEST_F(PreferencesTest, SettingsSurviveAFlushAndANewInstance) {
  // The "settings" folder does not exist yet, so Preferences has to create it for the flush to
  // succeed.
  const auto file = dir / "settings" / "Preferences.json";
  {
    Preferences prefs(file);
    EXPECT_FALSE(prefs.hasKey("musicVolume"));
    EXPECT_EQ(prefs.getFloat("musicVolume", 0.8f), 0.8f);
    EXPECT_EQ(prefs.getString("Bloom", "Enabled"), "Enabled");
    prefs.setFloat("musicVolume", 0.35f);
    prefs.setFloat("brightness", 5.0f);
    prefs.setString("HighQuality", "Disabled");
    prefs.setString("ShownPrivacyPolicy", "Yes");
    EXPECT_TRUE(prefs.hasKey("musicVolume"));
    EXPECT_FALSE(std::filesystem::exists(file));  // nothing written before the flush
    prefs.flush();
    prefs.setString("UseAutoAim", "Disabled");  // never flushed: lost
  }
  Preferences prefs(file);
  EXPECT_EQ(prefs.getFloat("musicVolume", 1), 0.35f);
  EXPECT_EQ(prefs.getFloat("brightness", 0), 5.0f);
  EXPECT_EQ(prefs.getString("HighQuality", "Enabled"), "Disabled");
  EXPECT_EQ(prefs.getString("ShownPrivacyPolicy", "No"), "Yes");
  EXPECT_FALSE(prefs.hasKey("UseAutoAim"));
  // Types are not converted in either direction: a stored float does not read as text, nor a text
  // as a number.
  EXPECT_EQ(prefs.getString("musicVolume", "d"), "d");
  EXPECT_EQ(prefs.getFloat("HighQuality", 2), 2);
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST_F(PreferencesTest, ANumberBeyondRangeReadsAsDefaultsInsteadOfStoppingTheGame) {
  const auto file = dir / "Preferences.json";
  // 1e400 is well-formed JSON but overflows a double, so the failure comes from the number's range
  // and not from the syntax.
  const std::string bytes = "{\"version\": 1, \"values\": {\"musicVolume\": {\"float\": 1e400}}}";
  writeFile(file, bytes);
  Preferences prefs(file);
  EXPECT_EQ(prefs.getFloat("musicVolume", 0.8f), 0.8f);
  EXPECT_EQ(warnings.size(), 1u);
  prefs.setFloat("musicVolume", 0.5f);
  prefs.flush();
  EXPECT_EQ(readFile(dir / "Preferences.json.corrupt"), bytes);
  EXPECT_EQ(Preferences(file).getFloat("musicVolume", 1), 0.5f);
}

TEST_F(PreferencesTest, UnreadableFileGivesDefaultsAndIsKeptAside) {
  const auto file = dir / "Preferences.json";
  writeFile(file, "{\"version\": 1, \"values\": {\"musicVolume\": {\"float\": 0.");
  Preferences prefs(file);
  EXPECT_EQ(prefs.getFloat("musicVolume", 1), 1);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Preferences.json"), std::string::npos);
  prefs.setFloat("musicVolume", 0.5f);
  prefs.flush();
  EXPECT_EQ(readFile(dir / "Preferences.json.corrupt"),
            "{\"version\": 1, \"values\": {\"musicVolume\": {\"float\": 0.");
  EXPECT_EQ(Preferences(file).getFloat("musicVolume", 1), 0.5f);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(DataDirTest, OverrideWinsElsePerUserFolder) {
  EXPECT_EQ(userDataDirectory("/some/where", "Maker", "Game"), std::filesystem::path("/some/where"));

  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied before setenv runs, because changing the environment may invalidate the pointer getenv
  // returned. After that, old serves only to tell whether the variable was set.
  const std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  const std::filesystem::path found = userDataDirectory("", "Maker", "Game");
  // Restored before the checks, so later tests see the original environment. A variable that was
  // unset is removed again, not left empty.
  old ? ::setenv("XDG_DATA_HOME", saved.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");

  EXPECT_TRUE(std::filesystem::is_directory(found)) << found;
  EXPECT_EQ(std::filesystem::relative(found, dir), std::filesystem::path("Maker/Game"));
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace eng::test
