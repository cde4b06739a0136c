// Hearts, armour, protection and death, on the House with its HUD: armour
// first, the protection window on the play timer, death by a blast.
#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "game/frontend/hud_hearts.h"
#include "game/player/player_parts.h"
#include "game/player/player_script.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

class PlayerVitalsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Past the first second, when the start's stairs grace still refuses hits.
    run("map House Normal; wait 1.2");
    player = engine().world.first<PlayerScript>();
    hearts = engine().world.first<HeartControllerScript>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(hearts, nullptr);
  }
  PlayerScript* player = nullptr;
  HeartControllerScript* hearts = nullptr;
};

TEST_F(PlayerVitalsTest, HitsCostOneHeartArmourFirstAndAreRefusedWhileProtected) {
  struct Case {
    const char* name;
    int armour;          // armoured hearts before the hits
    float gap;           // seconds of play between the two hits (0: one hit)
    int hp, armourLeft;  // after the hits
  };
  const Case cases[] = {
      {"one hit with a vest takes the armoured heart", 1, 0, 3, 0},
      {"hits 1.0 s apart cost one heart", 0, 1.0f, 2, 0},
      {"hits 1.6 s apart cost two", 0, 1.6f, 1, 0},
      {"two armoured hearts take two hits 1.6 s apart", 2, 1.6f, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->addHp(3);  // back to full after the last case
    player->activateBulletproofVest(c.armour);
    run("wait 1.6");  // clear of the last case's protection
    ASSERT_EQ(hearts->heartCount(), 3 + c.armour);
    player->takeDamage();
    if (c.gap > 0) {
      run("wait " + std::to_string(c.gap));
      player->takeDamage();
    }
    EXPECT_EQ(player->vitals.hp, c.hp);
    EXPECT_EQ(player->vitals.armoredHealth, c.armourLeft);
    EXPECT_EQ(hearts->fullCount(), c.hp) << "the heart row follows";
    EXPECT_EQ(hearts->heartCount(), 3) << "lost armoured hearts leave the row";
  }
}

TEST_F(PlayerVitalsTest, ArmourGoesFirstAndTheVestWithTheLastOfIt) {
  eng::Entity* vest = engine().world.create("Vest");
  player->vest = eng::EntityRef(vest);
  player->activateBulletproofVest(1);
  EXPECT_TRUE(vest->activeSelf()) << "worn while armoured";
  player->takeDamage();
  EXPECT_EQ(player->vitals.armoredHealth, 0);
  EXPECT_EQ(player->vitals.hp, 3);
  EXPECT_FALSE(vest->activeSelf());
}

TEST_F(PlayerVitalsTest, ABlastOnTheLastHeartBlowsThePlayerUpAndStopsIt) {
  player->vitals.hp = 1;
  run("spawn Explosion 3.1 -2.08; frames 5");
  EXPECT_EQ(player->vitals.hp, 0);
  auto* look = player->body.get()->get<PlayerBodyScript>();
  EXPECT_TRUE(look->blownUp);
  EXPECT_FALSE(player->entity().get<eng::CircleCollider2D>()->enabled());
}

TEST_F(PlayerVitalsTest, StairsGraceAndInvisibilityRefuseAHitCompletely) {
  player->moveByStairs(player->entity().position(), 0);
  run("wait 1.2");  // past the protection window, inside the 1.5 s after the move
  player->takeDamage();
  EXPECT_EQ(player->vitals.hp, 3);
  EXPECT_LT(player->vitals.hitTimer, 0) << "a refused hit opens no protection window";
  run("wait 0.4");
  player->powerUps.inviPotion.active = true;
  player->takeDamage();
  EXPECT_EQ(player->vitals.hp, 3);
  player->powerUps.inviPotion.active = false;
  player->takeDamage();
  EXPECT_EQ(player->vitals.hp, 2);
}

TEST_F(PlayerVitalsTest, HealingFillsOnlyEmptyHeartsAndTheVestAddsOnlyMissingArmour) {
  player->takeDamage();
  ASSERT_EQ(player->vitals.hp, 2);
  player->addHp(5);
  EXPECT_EQ(player->vitals.hp, 3);
  EXPECT_EQ(hearts->fullCount(), 3);
  player->addHp(1);  // at full health: nothing to fill
  EXPECT_EQ(player->vitals.hp, 3);
  EXPECT_EQ(hearts->heartCount(), 3);

  player->activateBulletproofVest(2);
  EXPECT_EQ(hearts->heartCount(), 5);
  player->activateBulletproofVest(1);  // fewer than worn: no heart added
  EXPECT_EQ(hearts->heartCount(), 5);
  EXPECT_EQ(player->vitals.armoredHealth, 1);
}

TEST_F(PlayerVitalsTest, TheLastHeartStopsTheRunAndLaterHitsDoNothing) {
  run("give Uzi; frames 2");
  player->vitals.hp = 1;
  hearts->reduceHp(2);
  run("key d down; button Fire1 down; frames 5");
  ASSERT_EQ(get("Player.PlayerScript.tryingToShoot"), "true");
  player->takeDamage();
  ASSERT_EQ(player->vitals.hp, 0);
  EXPECT_FALSE(player->entity().get<eng::CircleCollider2D>()->enabled());
  const eng::Vec2 where = position("Player");
  const std::string magazine = get("tag:WeaponController.WeaponController.currentBulletsInMagazine");
  run("wait 1");
  EXPECT_NEAR(eng::distance(position("Player"), where), 0, 1e-4) << "no walking once dead";
  EXPECT_EQ(get("tag:WeaponController.WeaponController.currentBulletsInMagazine"), magazine) << "no firing once dead";
  EXPECT_EQ(get("Player.PlayerScript.tryingToShoot"), "false");

  run("wait 2");
  player->takeDamage();  // nothing left to lose: no heart, no new window
  EXPECT_EQ(player->vitals.hp, 0);
  EXPECT_EQ(hearts->fullCount(), 0);
}

TEST_F(PlayerVitalsTest, DifficultySetsTheStartingHearts) {
  const std::pair<const char*, int> cases[] = {{"Easy", 5}, {"Normal", 3}, {"Hard", 3}, {"Nightmare", 1}};
  for (const auto& [difficulty, hearts] : cases) {
    run(std::string("map House ") + difficulty + "; frames 2");
    EXPECT_EQ(get("Player.PlayerScript.hp"), std::to_string(hearts)) << difficulty;
    EXPECT_EQ(engine().world.first<HeartControllerScript>()->heartCount(), hearts) << difficulty;
  }
}

}  // namespace
}  // namespace game::testing
