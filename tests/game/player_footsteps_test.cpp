// Footsteps on the real House: a walk steps through the footstep clips, never
// the same one twice running, and the variation comes from the presentation
// stream, so walking never shifts a gameplay draw.
#include <set>

#include "engine/app/engine.h"
#include "game/player/player_parts.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

using FootstepsTest = GameFixture;

TEST_F(FootstepsTest, AWalkVariesItsFootstepsAndLeavesTheGameplayStreamAlone) {
  run("map House Normal; frames 1");
  auto* feet = engine().world.first<PlayerFootsteps>();
  ASSERT_NE(feet, nullptr);
  eng::Random gameplayBefore = engine().random;
  std::vector<std::string> steps;
  for (int frame = 0; frame < 240; ++frame) {
    // Back and forth across the living room, clear of the walls.
    if (frame % 60 == 0) run(frame % 120 == 0 ? "key a up; key d down" : "key d up; key a down");
    run("frames 1");
    // The same clip never comes twice running, so every change is a step.
    if (!feet->lastFootstep().empty() && (steps.empty() || steps.back() != feet->lastFootstep()))
      steps.push_back(feet->lastFootstep());
  }
  ASSERT_GE(steps.size(), 6u) << "a walk of four seconds takes several steps";
  EXPECT_GE(std::set<std::string>(steps.begin(), steps.end()).size(), 3u) << "the clips vary";
  EXPECT_EQ(engine().random.next(), gameplayBefore.next()) << "walking drew from the gameplay stream";
}

}  // namespace
}  // namespace game::testing
