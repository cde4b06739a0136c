// The House's own barrels and plant pots, on the real map.
#include "engine/components/physics_body.h"
#include "game/game_fixture.h"
#include "game/weapons/explosions/explosive_barrel_script.h"
#include "game/weapons/hit/raycast_collision_handler.h"

namespace game::testing {
namespace {

// Loads the House map through script commands, then finds its placed barrels and pots by name,
// acts on one and looks the names up again: a null result means the entity is gone.
class HouseBarrelsTest : public GameFixture {};

TEST_F(HouseBarrelsTest, AShotBarrelSetsOffItsNeighbourAndSparesThePlayer) {
  run("map House Normal; wait 1.1");
  eng::Entity* first = engine().world.find("Barrel 1");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(engine().world.find("Barrel 2"), nullptr);
  eng::RayHit hit;
  // The hit is filled in by hand, so the test needs no aim or clear line of fire to the barrel.
  hit.collider = first->get<eng::Collider>()->id();
  hit.point = first->position();
  dispatchHit(hit, 5);
  run("frames 6");
  EXPECT_EQ(engine().world.find("Barrel 1"), nullptr);
  EXPECT_EQ(engine().world.find("Barrel 2"), nullptr) << "the chain reaction";
  EXPECT_EQ(get("Player.PlayerScript.hp"), "3") << "the barrels stand clear of the start";
}

TEST_F(HouseBarrelsTest, WalkingIntoAPlantPotBreaksIt) {
  run("map House Normal; frames 2");
  eng::Entity* pot = engine().world.find("Plant Pot 1");
  ASSERT_NE(pot, nullptr);
  // Starts 0.35 to the left of the pot, so holding d walks the player into it.
  engine().world.find("Player")->setPosition(pot->position() + eng::Vec2{-0.35f, 0});
  run("key d down; wait 0.5; key d up");
  EXPECT_EQ(engine().world.find("Plant Pot 1/Plant"), nullptr);
  run("wait 2.1");
  EXPECT_EQ(engine().world.find("Plant Pot 1"), nullptr) << "its break effect is gone too";
}

}  // namespace
}  // namespace game::testing
