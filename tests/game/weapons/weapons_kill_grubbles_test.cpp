// Every weapon of the catalogue kills a real Grubble standing in front of
// the player, and the kill pays: the damage contract as the weapons use it.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/engine.h"
#include "engine/navigation/path_follower.h"
#include "game/common/game_events.h"
#include "game/enemies/grubble.h"
#include "game/flow/enemy_controller.h"
#include "game/flow/round_manager.h"
#include "game/weapons/weapon_catalogue.h"
#include "weapon_fixture.h"

namespace game::testing {
namespace {

class WeaponsKillGrubbles : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    // No round flow in the way: nothing else spawns, no round ends.
    engine().world.findWithTag("RoundManager")->get<RoundManager>()->setBossMode(true);
    engine().world.find("Player")->setPosition({3.0f, -2.08f});
    run("aim 3 2; frames 2");
  }
  /// A started Grubble of `hp` health `distance` ahead of the player, standing still.
  Grubble* grubAhead(float distance, float hp) {
    const eng::Vec2 at = engine().world.find("Player")->position() + eng::Vec2{0.0f, distance};
    eng::Entity* e = EnemyController::Instance()->spawnGrub(0, hp, at, 0, 4);
    e->get<eng::PathFollower>()->canMove = false;
    frames(1);
    return e->get<Grubble>();
  }
};

TEST_F(WeaponsKillGrubbles, EveryWeaponKillsAndTheKillPays) {
  for (const WeaponDefinition& weapon : weaponCatalogue()) {
    SCOPED_TRACE(weapon.name);
    ready(std::string(weapon.name));
    int kills = 0;
    auto listen = engine().events.subscribe<EnemyKilled>([&](const EnemyKilled&) { ++kills; });
    const int points = player->getPoints();
    // Within a swing's reach; guns from past their muzzles (a ray cast inside a body misses it).
    Grubble* grub = grubAhead(weapon.modes.meleeWeapon ? 0.35f : 1.2f, 1.5f);
    const eng::EntityRef ref(&grub->entity());
    // Hold the trigger (a bow looses on release); explosives and flames may take a while.
    for (int tries = 0; tries < 4 && kills == 0; ++tries) holdTrigger(1.5f);
    for (int i = 0; i < 600 && kills == 0; ++i) frames(1);
    EXPECT_EQ(kills, 1);
    EXPECT_GE(player->getPoints(), points + 100) << "the kill pays its points";
    frames(1);
    EXPECT_FALSE(ref) << "a dead Grubble leaves the map";
    EXPECT_EQ(EnemyController::Instance()->count(), 0);
    EnemyController::Instance()->RemoveAllEnemies();
  }
}

TEST_F(WeaponsKillGrubbles, AnExplosionKillsAndPushesAwayWhatItDoesNotKill) {
  Grubble* weak = grubAhead(1.2f, 1);
  Grubble* strong = grubAhead(1.5f, 100);
  const eng::EntityRef weakRef(&weak->entity());
  eng::SpawnOptions at;
  at.position = weak->entity().position();
  engine().templates.spawn(engine().world, "Explosion", at);
  frames(3);
  EXPECT_FALSE(weakRef) << "killed";
  EXPECT_LT(strong->hp, 100);
  EXPECT_TRUE(strong->pushing);
  EXPECT_GT(strong->pushDir.y, 0.9f) << "away from the blast";
}

}  // namespace
}  // namespace game::testing
