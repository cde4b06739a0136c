#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "engine/storage/atomic_file.h"
#include "engine/storage/save_store.h"
#include "storage_fixture.h"

namespace eng::test {
namespace {

using BatchTest = StorageTest;
using AtomicWriteTest = StorageTest;

// Every atomic replace puts a new inode under the name, so an unchanged inode
// means the file was not rewritten.
ino_t inodeOf(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(BatchTest, WritesEachTouchedFileOnceWhenTheOutermostBatchCloses) {
  SaveStore store(dir, "SaveData.es3");
  store.put("round", 1);
  store.put("playerLvl", 2, "PlayerData.es3");
  store.put("Bloom", std::string("x"), "Other.es3");
  const std::string saveBefore = readFile(dir / "SaveData.es3");
  const std::string playerBefore = readFile(dir / "PlayerData.es3");
  const ino_t otherInode = inodeOf(dir / "Other.es3");
  {
    auto outer = store.batch();
    for (int i = 0; i < 300; ++i) store.put("key" + std::to_string(i), i);
    {
      auto inner = store.batch();
      store.put("playerXp", 40, "PlayerData.es3");
      store.put("newFile", true, "Fresh.es3");
    }
    // Memory already has the values; the disk does not yet, even after the inner batch.
    EXPECT_EQ(store.getInt("key299", 0), 299);
    EXPECT_TRUE(store.fileExists("Fresh.es3"));
    EXPECT_EQ(readFile(dir / "SaveData.es3"), saveBefore);
    EXPECT_EQ(readFile(dir / "PlayerData.es3"), playerBefore);
    EXPECT_FALSE(std::filesystem::exists(dir / "Fresh.es3"));
  }
  SaveStore reopened(dir, "SaveData.es3");
  EXPECT_EQ(reopened.getInt("key299", 0), 299);
  EXPECT_EQ(reopened.getInt("round", 0), 1);
  EXPECT_EQ(reopened.getInt("playerXp", "PlayerData.es3", 0), 40);
  EXPECT_TRUE(reopened.getBool("newFile", "Fresh.es3", false));
  EXPECT_EQ(inodeOf(dir / "Other.es3"), otherInode);  // untouched files are not rewritten
}

TEST_F(BatchTest, DeleteFileInsideABatchDropsItsPendingWrites) {
  SaveStore store(dir, "SaveData.es3");
  {
    auto batch = store.batch();
    store.put("round", 5);
    store.deleteFile("SaveData.es3");
    EXPECT_FALSE(store.fileExists("SaveData.es3"));
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "SaveData.es3"));
}

TEST_F(AtomicWriteTest, ReplacesTheFileAndLeavesNoTemporary) {
  SaveStore store(dir, "SaveData.es3");
  for (int round = 1; round <= 3; ++round) store.put("round", round);
  EXPECT_EQ(listing(), std::set<std::string>{"SaveData.es3"});

  ASSERT_TRUE(writeFileAtomically(dir / "blob.bin", std::string("first")));
  ASSERT_TRUE(writeFileAtomically(dir / "blob.bin", std::string("a\0b", 3)));
  EXPECT_EQ(readFile(dir / "blob.bin"), std::string("a\0b", 3));
  EXPECT_EQ(listing(), (std::set<std::string>{"SaveData.es3", "blob.bin"}));
}

TEST_F(AtomicWriteTest, AFailedWriteLogsAndLeavesNothingBehind) {
  EXPECT_FALSE(writeFileAtomically(dir / "missing" / "x.es3", "data"));
  EXPECT_EQ(errors.size(), 1u);
  // A directory in the way of the rename: the old entry stays, the temporary goes.
  std::filesystem::create_directory(dir / "taken");
  EXPECT_FALSE(writeFileAtomically(dir / "taken", "data"));
  EXPECT_EQ(listing(), std::set<std::string>{"taken"});
}

// Two games on one data folder (or two test runs) replace the same file at
// once; every write must land whole and none may lose its temporary.
TEST_F(AtomicWriteTest, WritersRacingOnOneFileAllSucceed) {
  const auto target = dir / "SaveData.es3";
  auto writer = [&](char fill, int* failures) {
    for (int i = 0; i < 200; ++i)
      if (!writeFileAtomically(target, std::string(64, fill))) ++*failures;
  };
  int failuresA = 0, failuresB = 0;
  std::thread a(writer, 'a', &failuresA), b(writer, 'b', &failuresB);
  a.join();
  b.join();
  EXPECT_EQ(failuresA + failuresB, 0);
  const std::string last = readFile(target);
  EXPECT_TRUE(last == std::string(64, 'a') || last == std::string(64, 'b'));
  EXPECT_EQ(listing(), std::set<std::string>{"SaveData.es3"});
}

TEST_F(AtomicWriteTest, TemporariesLeftByKilledWritesGoAtTheNextStart) {
  { SaveStore(dir, "SaveData.es3").put("playerLvl", 8, "PlayerData.es3"); }
  // Process 99999999 is beyond any pid limit, so it is gone; this process has
  // written nothing yet when its store opens, so a name bearing its own id is
  // a leftover of an earlier process that had the same id.
  const std::string own = std::to_string(::getpid());
  writeFile(dir / "PlayerData.es3.99999999.0.tmp", "{\"version\":1,\"val");  // cut short mid-write
  writeFile(dir / ("SaveData.es3." + own + ".7.tmp"), "{");
  writeFile(dir / ("Preferences.json." + own + ".0.tmp"), "");
  // Not ours to remove: a live process's write in progress, and other files.
  writeFile(dir / "SaveData.es3.1.0.tmp", "{");
  writeFile(dir / "notes.txt.99999999.0.tmp", "x");
  writeFile(dir / "PlayerData.es3.tmp", "x");
  SaveStore store(dir, "SaveData.es3");
  EXPECT_EQ(store.getInt("playerLvl", "PlayerData.es3", 1), 8);
  EXPECT_EQ(listing(), (std::set<std::string>{"PlayerData.es3", "SaveData.es3.1.0.tmp", "notes.txt.99999999.0.tmp",
                                              "PlayerData.es3.tmp"}));
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace eng::test
