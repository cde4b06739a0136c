// The player's hearts on the House: armour first, the protection window on
// the play timer, and death by a blast.
#include "engine/components/physics_body.h"
#include "game/player/player_parts.h"
#include "game/player/player_script.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

class PlayerVitalsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run("map House Normal; wait 1.1");  // past the map's first second, which counts as just off the stairs
    player = PlayerScript::current();
    ASSERT_NE(player, nullptr);
  }
  PlayerScript* player = nullptr;
};

TEST_F(PlayerVitalsTest, HitsInsideTheProtectionWindowCountOnce) {
  struct Case {
    float apart;  // seconds of play between two hits
    int hearts;   // hearts the two cost
  };
  for (const Case& c : {Case{1.0f, 1}, Case{1.6f, 2}}) {
    SCOPED_TRACE(c.apart);
    player->hp = 3;
    run("wait 2");
    player->takeDamage();
    run("wait " + std::to_string(c.apart));
    player->takeDamage();
    EXPECT_EQ(player->hp, 3 - c.hearts);
  }
}

TEST_F(PlayerVitalsTest, ArmourGoesFirstAndTheVestWithTheLastOfIt) {
  eng::Entity* vest = engine().world.create("Vest");
  player->vest = eng::EntityRef(vest);
  player->armoredHealth = 1;
  player->takeDamage();
  EXPECT_EQ(player->armoredHealth, 0);
  EXPECT_EQ(player->hp, 3);
  EXPECT_FALSE(vest->activeSelf());
}

TEST_F(PlayerVitalsTest, ABlastOnTheLastHeartBlowsThePlayerUpAndStopsIt) {
  player->hp = 1;
  run("spawn Explosion 3.1 -2.08; frames 5");
  EXPECT_EQ(player->hp, 0);
  auto* look = player->body.get()->get<PlayerBodyScript>();
  EXPECT_TRUE(look->blownUp);
  EXPECT_FALSE(player->entity().get<eng::CircleCollider2D>()->enabled());
  const eng::Vec2 at = position("Player");
  run("key d down; wait 0.5");
  EXPECT_NEAR(eng::distance(position("Player"), at), 0, 0.05f) << "a dead player does not walk";
  player->takeDamage();
  EXPECT_EQ(player->hp, 0) << "no heart below none";
}

}  // namespace
}  // namespace game::testing
