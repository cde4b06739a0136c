// Weapons on the real House map: its walls, barrels and plant pots.
#include "engine/components/physics_body.h"
#include "game/common/game_events.h"
#include "game/game_fixture.h"
#include "game/weapons/explosions/explosive_barrel_script.h"
#include "game/weapons/hit/raycast_collision_handler.h"

namespace game::testing {
namespace {

// Runs weapons against the House map's own walls, barrels and pots, driving the game by script
// commands and reading fields back as text. Map objects are looked up by name, and projectiles by
// their component. The last test also leaves the map and continues the run, comparing the restored
// state with values read before the pause.
class HouseWeaponsTest : public GameFixture {};

// The house's walls are a tile layer's bare boxes: projectiles still hear them.
TEST_F(HouseWeaponsTest, ArrowsStickInTheWallsAndRocketsExplodeOnThem) {
  int blasts = 0;
  auto sub = engine().events.subscribe<ExplosionWentOff>([&](const ExplosionWentOff&) { ++blasts; });
  // Rotation 0 faces up and 90 faces left, so the arrow climbs from y -1.6 to the top wall while
  // the rocket heads left from x 2.0.
  run("map House Normal; wait 0.3; spawn Arrow 2.88 -1.6 0; spawn Rocket 2.0 -2.0 90; wait 0.6");
  eng::Entity* arrow = engine().world.findWithComponent("ArrowScript");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(get("with:ArrowScript.ArrowScript.collided"), "true");
  EXPECT_GT(arrow->position().y, -0.8f) << "stopped at the living room's top wall";
  EXPECT_EQ(blasts, 1) << "the rocket met the left wall";
}

TEST_F(HouseWeaponsTest, AShotBarrelSetsOffItsNeighbourAndSparesThePlayer) {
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

TEST_F(HouseWeaponsTest, WalkingIntoAPlantPotBreaksIt) {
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
TEST_F(HouseWeaponsTest, AContinuedRunKeepsTheBarrelsGoneAndTheGrenadesFuse) {
  // The wait lets the chain reach Barrel 2 and both explosions end before the grenade is spawned.
  run("map House Normal; wait 1.1; call \"Barrel 1.ExplosiveBarrelScript.explode\"; wait 1.5");
  run("spawn Grenade 1.2 -3.6 90; wait 0.5");
  eng::Entity* thrown = engine().world.findWithComponent("Grenade");
  ASSERT_NE(thrown, nullptr);
  // This is the play time at launch, not the seconds left, so a kept fuse means exactly the same
  // number after loading.
  const float fuse = std::stof(get("with:Grenade.Grenade.explodeTimer"));
  const eng::Vec2 at = thrown->position();
  engine().notifyAppPause(true);

  run("menu; frames 2");
  // Must be set before the map loads, since it is what makes the next load a continued run.
  engine().saves->put("loadSave", true);
  run("map House Normal; frames 2");
  EXPECT_EQ(engine().world.find("Barrel 1"), nullptr);
  EXPECT_EQ(engine().world.find("Barrel 2"), nullptr);
  ASSERT_NE(engine().world.findWithComponent("Grenade"), nullptr) << "the grenade is back";
  EXPECT_FLOAT_EQ(std::stof(get("with:Grenade.Grenade.explodeTimer")), fuse);
  EXPECT_EQ(get("with:Grenade.Grenade.pushing"), "false") << "not launched again";
  EXPECT_LT(eng::distance(engine().world.findWithComponent("Grenade")->position(), at), 0.1f);
  // The fuse lasts 2 s and about 0.5 s had run before the pause, so 1.6 s more is enough for the
  // old one, while a fuse begun at loading would still be burning.
  run("wait 1.6");
  EXPECT_EQ(engine().world.findWithComponent("Grenade"), nullptr) << "it went off on its old fuse";
}

}  // namespace
}  // namespace game::testing
