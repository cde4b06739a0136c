// The House's own barrels and plant pots, on the real map.
#include "engine/components/physics_body.h"
#include "game/game_fixture.h"
#include "game/weapons/explosions/explosive_barrel_script.h"
#include "game/weapons/hit/raycast_collision_handler.h"

namespace game::testing {
namespace {

class HouseBarrelsTest : public GameFixture {};

TEST_F(HouseBarrelsTest, AShotBarrelSetsOffItsNeighbourAndSparesThePlayer) {
  run("map House Normal; wait 1.1");
  eng::Entity* first = engine().world.find("Barrel 1");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(engine().world.find("Barrel 2"), nullptr);
  eng::RayHit hit;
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
  engine().world.find("Player")->setPosition(pot->position() + eng::Vec2{-0.35f, 0});
  run("key d down; wait 0.5; key d up");
  EXPECT_EQ(engine().world.find("Plant Pot 1/Plant"), nullptr);
  run("wait 2.1");
  EXPECT_EQ(engine().world.find("Plant Pot 1"), nullptr) << "its break effect is gone too";
}

// A continued run: blown-up barrels stay gone, and a grenade thrown before the
// pause comes back with the fuse it had, not a new one or a second launch.
TEST_F(HouseBarrelsTest, AContinuedRunKeepsTheBarrelsGoneAndTheGrenadesFuse) {
  run("map House Normal; wait 1.1; call \"Barrel 1.ExplosiveBarrelScript.explode\"; wait 1.5");
  run("spawn Grenade 1.2 -3.6 90; wait 0.5");
  eng::Entity* thrown = engine().world.findWithComponent("Grenade");
  ASSERT_NE(thrown, nullptr);
  const float fuse = std::stof(get("with:Grenade.Grenade.explodeTimer"));
  const eng::Vec2 at = thrown->position();
  engine().notifyAppPause(true);

  run("menu; frames 2");
  engine().saves->put("loadSave", true);
  run("map House Normal; frames 2");
  EXPECT_EQ(engine().world.find("Barrel 1"), nullptr);
  EXPECT_EQ(engine().world.find("Barrel 2"), nullptr);
  ASSERT_NE(engine().world.findWithComponent("Grenade"), nullptr) << "the grenade is back";
  EXPECT_FLOAT_EQ(std::stof(get("with:Grenade.Grenade.explodeTimer")), fuse);
  EXPECT_EQ(get("with:Grenade.Grenade.pushing"), "false") << "not launched again";
  EXPECT_LT(eng::distance(engine().world.findWithComponent("Grenade")->position(), at), 0.1f);
  run("wait 1.6");
  EXPECT_EQ(engine().world.findWithComponent("Grenade"), nullptr) << "it went off on its old fuse";
}

}  // namespace
}  // namespace game::testing
