// The whole loop on the House, headless: a Grubble comes out of a spawn
// point in the hall, finds the player in the living room through the doorway
// around the wall's corner, and bites.
#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/scene/entity.h"
#include "game/enemies/grubble.h"
#include "game/flow/enemy_controller.h"
#include "game/flow/round_manager.h"
#include "game/flow/spawn_points.h"
#include "game/game_fixture.h"
#include "game/player/player_script.h"

namespace game::testing {
namespace {

/// Parameter: whether paths come off the shared distance fields or one search per Grubble.
class ChaseScenario : public GameFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ChaseScenario, AGrubbleFromTheHallFindsThePlayerThroughTheDoorwayAndBites) {
  run("map House Normal");
  run("set with:PathfindingService.PathfindingService.sharedFields " + std::string(GetParam() ? "true" : "false"));
  run("frames 1");
  eng::World& w = engine().world;
  // Only the hall's west point is open; the player stands in the living
  // room's corner, behind the wall the hall shares with it.
  auto* points = w.findWithTag("SpawnPointManager")->get<SpawnPointManager>();
  eng::Entity* hall = w.find("Spawn Hall West");
  ASSERT_NE(hall, nullptr);
  points->activeSpawnPoints = {eng::EntityRef(hall)};
  run("set Player.position (1.12, -1.44)");
  PlayerScript& player = *PlayerScript::current();
  const int hearts = player.getHp();

  // The first Grubble of round 1 comes after one interval (6 s on "Normal").
  run("wait 6.2");
  auto* registry = EnemyController::Instance();
  ASSERT_EQ(registry->count(), 1);
  eng::Entity* grub = registry->enemyList.front().get();
  const eng::Vec2 start = grub->position();
  EXPECT_LT(eng::distance(start, hall->position()), 0.15f) << "it came out of the hall's point";
  // The wall between hall and living room runs along y = -3.2 with the doorway at x 2.56..3.2.
  ASSERT_LT(start.y, -3.2f);
  bool cameThroughTheDoorway = false;
  bool bitten = false;
  for (int i = 0; i < 60 * 40 && !bitten; ++i) {
    app_->frame(engine().options().frameTime);
    if (!grub || grub->destroyed()) break;
    const eng::Vec2 p = grub->position();
    if (p.y > -3.3f && p.y < -3.1f) cameThroughTheDoorway = cameThroughTheDoorway || (p.x > 2.56f && p.x < 3.2f);
    bitten = player.getHp() < hearts;
  }
  EXPECT_TRUE(cameThroughTheDoorway) << "it walked round the corner, not through the wall";
  EXPECT_TRUE(bitten) << "it reached the player and bit";
  EXPECT_LT(eng::distance(grub->position(), player.entity().position()), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(PathModes, ChaseScenario, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SharedFields" : "SearchPerGrubble"; });

}  // namespace
}  // namespace game::testing
