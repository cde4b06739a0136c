/*
 * Checks that reading a whole file returns its exact bytes or nothing, and that listing a folder
 * tree picks files by extension in sorted order, both on real files in a scratch folder.
 */
#include "engine/core/files.h"

#include "temp_dir.h"

namespace {

using FilesTest = TempDirTest;

TEST_F(FilesTest, ReadWholeFileKeepsEveryByte) {
  // The length is given because the text holds a zero byte, where a plain literal would end after
  // "a".
  const std::string bytes("a\0b\r\nc\xff", 7);
  EXPECT_EQ(eng::readWholeFile(write("bin.dat", bytes)), bytes);
  EXPECT_EQ(eng::readWholeFile(write("empty.txt", "")), "") << "an empty file is read, not refused";
  EXPECT_EQ(eng::readWholeFile(dir / "missing.txt"), std::nullopt);
  EXPECT_EQ(eng::readWholeFile(dir), std::nullopt) << "a folder is not a file";
  // 7 bytes against a limit of 6.
  EXPECT_EQ(eng::readWholeFile(write("big.dat", bytes), 6), std::nullopt) << "larger than asked for";
  EXPECT_EQ(eng::readWholeFile("/dev/zero", 1 << 20), std::nullopt) << "a device that never ends";
}

TEST_F(FilesTest, FilesUnderMatchesExtensionsInAnyCaseAndSorts) {
  write("b.PNG", "x");
  write("a.svg", "x");
  write("sub/deeper/c.png", "x");
  write("sub/notes.txt", "x");
  write("png", "x");  // a name, not an extension
  // A folder whose name ends in a wanted extension must stay out of the list.
  std::filesystem::create_directories(dir / "folder.png");

  const std::vector<std::filesystem::path> expected = {dir / "a.svg", dir / "b.PNG", dir / "sub/deeper/c.png"};
  EXPECT_EQ(eng::filesUnder(dir, {".png", ".svg"}), expected);
  EXPECT_EQ(eng::filesUnder(dir, {".txt"}), std::vector<std::filesystem::path>{dir / "sub/notes.txt"});
  EXPECT_TRUE(eng::filesUnder(dir, {".wav"}).empty());
  EXPECT_TRUE(eng::filesUnder(dir / "absent", {".png"}).empty());
}

}  // namespace
