// Weapons lying on the floor of the House: the weapon in hand thrown away
// when a third is taken, picked up again with "Use", blinking and expiring;
// weapons placed by the map; thrown weapons in a continued run.
#include "game/weapons/dropped/dropped_weapon.h"
#include "engine/components/sprite_renderer.h"
#include "engine/content/template_library.h"
#include "weapon_fixture.h"

namespace game::testing {
namespace {

class DroppedWeaponTest : public WeaponTest {
 protected:
  DroppedWeapon* lying() { return engine().world.first<DroppedWeapon>(); }
  eng::SpriteRenderer* floorSprite(DroppedWeapon& d) {
    eng::Entity* holder = d.spriteObj.get();
    return holder ? holder->get<eng::SpriteRenderer>() : nullptr;
  }
  void pressUse() {
    run("button Use down");
    frames(1);
    run("button Use up");
    frames(1);
  }
  /// A weapon placed on the floor as the map or a reward would, at `at`.
  DroppedWeapon* place(const std::string& name, eng::Vec2 at) {
    eng::SpawnOptions o;
    o.position = at;
    o.overrides = {{"weaponName", name}, {"dropped", false}};
    eng::Entity* e = engine().templates.spawn(engine().world, "DroppedWeapon", o);
    frames(1);
    return e ? e->get<DroppedWeapon>() : nullptr;
  }
  /// The Uzi with a grip, damage level 3 and counts of its own, thrown away for the Rifle.
  void throwAwayTheUzi() {
    run("aim 5 -2");
    ready("Uzi");
    weapons->setGrip(true);
    weapons->setDamageBoost(true, 3);
    weapons->setBullets(12, 99);
    ready("Rifle");
  }
};

TEST_F(DroppedWeaponTest, TheThrownWeaponKeepsEverythingAndComesBackInAnExchange) {
  throwAwayTheUzi();
  frames(30);
  DroppedWeapon* d = lying();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->weaponName, "Uzi");
  EXPECT_EQ(d->currentBulletsInMagazine, 12);
  EXPECT_EQ(d->totalBullets, 99);
  EXPECT_TRUE(d->grip && d->damageBoost && d->dropped);
  EXPECT_EQ(d->damageBoostLvl, 3);
  const eng::Entity& body = player->entity();
  const eng::Vec2 away = d->entity().position() - body.position();
  EXPECT_LT(away.x * body.up().x + away.y * body.up().y, -0.1f) << "thrown behind the player's facing";
  ASSERT_NE(floorSprite(*d), nullptr);
  EXPECT_EQ(floorSprite(*d)->sprite, "uzi_floor");
  EXPECT_TRUE(d->pointer.get() && d->pointer.get()->activeSelf()) << "the player stands at it";

  pressUse();
  EXPECT_EQ(weapons->active.weapon, "Uzi");
  EXPECT_EQ(weapons->active.magazine, 12);
  EXPECT_EQ(weapons->active.reserve, 99);
  EXPECT_TRUE(weapons->active.attachments.grip);
  EXPECT_EQ(weapons->active.attachments.damageBoostLvl, 3);
  EXPECT_EQ(weapons->second.weapon, "Pistol") << "the carried weapon stays";
  frames(1);
  std::vector<DroppedWeapon*> left = engine().world.each<DroppedWeapon>().toVector();
  ASSERT_EQ(left.size(), 1u) << "the Uzi was taken, the Rifle thrown in its place";
  EXPECT_EQ(left[0]->weaponName, "Rifle");
}

TEST_F(DroppedWeaponTest, AThrownWeaponBlinksFasterAndFasterThenGoesWhileAPlacedOneStays) {
  throwAwayTheUzi();
  DroppedWeapon* placed = place("Laser Gun", {1.5f, -3.5f});
  ASSERT_NE(placed, nullptr);
  DroppedWeapon* thrown = nullptr;
  for (DroppedWeapon* d : engine().world.each<DroppedWeapon>())
    if (d->dropped) thrown = d;
  ASSERT_NE(thrown, nullptr);
  eng::SpriteRenderer* sprite = floorSprite(*thrown);
  ASSERT_NE(sprite, nullptr);
  // Sprite toggles within one second from each moment of its life.
  auto togglesOverASecond = [&] {
    int toggles = 0;
    bool was = sprite->enabled();
    for (int i = 0; i < 60; ++i) {
      frames(1);
      if (sprite->enabled() != was) ++toggles;
      was = sprite->enabled();
    }
    return toggles;
  };
  run("wait 30");
  EXPECT_FALSE(thrown->blinking);
  EXPECT_EQ(togglesOverASecond(), 0);
  run("wait 9");
  EXPECT_TRUE(thrown->blinking);
  const int slow = togglesOverASecond();
  EXPECT_GE(slow, 5);
  EXPECT_LE(slow, 7);
  run("wait 14");
  EXPECT_GE(togglesOverASecond(), 2 * slow - 2) << "twice as fast in the last 15 %";
  run("wait 4");
  ASSERT_NE(lying(), nullptr) << "still there at 59 s";
  run("wait 2");
  std::vector<DroppedWeapon*> left = engine().world.each<DroppedWeapon>().toVector();
  ASSERT_EQ(left.size(), 1u) << "the thrown Uzi is gone after a minute";
  EXPECT_EQ(left[0], placed);
  EXPECT_FALSE(placed->blinking);
  EXPECT_TRUE(floorSprite(*placed)->enabled());
}

TEST_F(DroppedWeaponTest, APlacedWeaponArrivesFresh) {
  DroppedWeapon* placed = place("Shotgun", player->entity().position());
  ASSERT_NE(placed, nullptr);
  frames(2);
  pressUse();
  EXPECT_EQ(weapons->active.weapon, "Shotgun");
  EXPECT_EQ(weapons->active.magazine, weapons->active.magazineSize);
  EXPECT_EQ(weapons->active.reserve, weapons->active.maxTotalBullets);
  EXPECT_GT(weapons->active.reserve, 0);
  EXPECT_EQ(lying(), nullptr);
}

TEST_F(DroppedWeaponTest, ANameWithoutAWeaponShowsNoSprite) {
  DroppedWeapon* odd = place("Spoon", {1.5f, -3.5f});
  ASSERT_NE(odd, nullptr);
  ASSERT_NE(floorSprite(*odd), nullptr);
  EXPECT_FALSE(floorSprite(*odd)->enabled());
  EXPECT_EQ(odd->spriteObj.get()->get<DroppedWeapon_SpriteManager>()->getActiveSprite(), nullptr);
}

// A continued run gives the thrown weapon back with what it carried, where it
// lay, for a whole new life and without being thrown again.
TEST_F(DroppedWeaponTest, AContinuedRunGivesTheThrownWeaponAFreshLifeWithoutAThrow) {
  keepPlayerAlive();
  throwAwayTheUzi();
  run("wait 40");
  ASSERT_NE(lying(), nullptr);
  ASSERT_TRUE(lying()->blinking);
  const eng::Vec2 at = lying()->entity().position();
  engine().notifyAppPause(true);

  run("menu; frames 2");
  engine().saves->put("loadSave", true);
  run("map House Normal; frames 2");
  DroppedWeapon* back = lying();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->weaponName, "Uzi");
  EXPECT_EQ(back->currentBulletsInMagazine, 12);
  EXPECT_EQ(back->totalBullets, 99);
  EXPECT_TRUE(back->grip && back->damageBoost && back->dropped);
  EXPECT_EQ(back->damageBoostLvl, 3);
  run("wait 1");
  EXPECT_LT(eng::distance(lying()->entity().position(), at), 0.05f) << "not thrown again";
  run("wait 40");
  ASSERT_NE(lying(), nullptr) << "a whole new minute";
  EXPECT_TRUE(lying()->blinking);
}

}  // namespace
}  // namespace game::testing
