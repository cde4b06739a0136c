// Every seed and every crash input kept under tests/fuzz/<target>/ goes
// through its target again in the normal build.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "fuzz_target.h"

namespace {

const std::filesystem::path kCorpora = GRUBBLES_FUZZ_CORPORA;

// Comparing the two sets catches both mistakes: a target without a folder and a folder left over
// from a renamed target.
TEST(FuzzCorpus, EveryTargetHasItsFolderAndEveryFolderItsTarget) {
  std::set<std::string> folders, names;
  for (const auto& entry : std::filesystem::directory_iterator(kCorpora))
    if (entry.is_directory()) folders.insert(entry.path().filename().string());
  for (const auto& [name, target] : fuzz::targets()) names.insert(name);
  EXPECT_EQ(folders, names);
}

class FuzzReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzReplay, SeedsAndCrashInputsAreHandled) {
  // A name in the list below that no target registered makes at() throw, which fails the test.
  const fuzz::Target target = fuzz::targets().at(GetParam());
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kCorpora / GetParam())) {
    std::ifstream in(entry.path(), std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SCOPED_TRACE(entry.path().string());
    EXPECT_EQ(target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    ++inputs;
  }
  EXPECT_GT(inputs, 0) << "a target without seeds tests nothing";
}

// A new target needs its name here as well as its folder, for the folder test does not compare
// this list. The name also becomes the test's suffix, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay,
                         ::testing::Values("animation", "conversation", "entity_template", "input_bindings",
                                           "preferences", "project_settings", "save_store", "sound_recipe",
                                           "stored_controls", "tiled_map", "tileset"),
                         [](const auto& info) { return info.param; });

}  // namespace
