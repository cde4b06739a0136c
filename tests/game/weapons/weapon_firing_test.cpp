// Fire modes, reloading, the draw, charge, wind-up and spread, all timed on
// the play timer.
#include <algorithm>
#include <cmath>

#include "engine/app/engine.h"
#include "game/presentation/sound_manager.h"
#include "weapon_fixture.h"

namespace game::testing {
namespace {

// Drives the real weapon code through buttons and keys and measures it on the play timer, so
// results follow the time scale. A test readies a weapon, sets its rounds if needed, holds or taps
// the trigger, and checks the shot times or the gaps between them. Shots leave on frame
// boundaries, so a gap may exceed its interval by up to one frame, which is the tolerance kFrame
// gives. Later tests cover upgraded weapons, the speed boost, launched projectiles and the empty
// click.
constexpr float kFrame = 1.0f / 60;

TEST_F(WeaponTest, AutomaticWeaponsFireOncePerShotIntervalOfPlayTime) {
  struct Case {
    const char* weapon;
    float interval;
    float scale;  // global time scale during the test
  };
  const Case cases[] = {
      {"Machine Gun", 0.1f, 1}, {"Pistol", 0.25f, 1}, {"Rifle", 1.0f, 1}, {"Machine Gun", 0.1f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.weapon) + " at time scale " + std::to_string(c.scale));
    ready(c.weapon);
    engine().time.setTimeScale(c.scale);
    // 3.2 intervals leave room for at least three shots even when each leaves a little late.
    std::vector<float> shots = holdTrigger(3.2f * c.interval);
    engine().time.setTimeScale(1);
    ASSERT_GE(shots.size(), 3u);
    for (float g : gaps(shots)) {
      // A shot leaves at the first frame past the interval.
      EXPECT_GE(g, c.interval - 1e-4f);
      // At scale 0.5 a frame advances the play timer by only 1/120 s, so the Machine Gun's gaps
      // must lie between 0.1 and about 0.108 s.
      EXPECT_LE(g, c.interval + kFrame * c.scale + 1e-4f);
    }
  }
}

TEST_F(WeaponTest, TheDrawBlocksShotsAndReloads) {
  // The weapon is given without waiting for it to be ready, so the draw is still running when the
  // inputs arrive.
  run("give Rifle");
  ASSERT_TRUE(weapons->equippingWeapon);
  float drawStart = weapons->equipWeaponTimer;
  // Rounds in both magazine and reserve make a shot and a reload possible, so only the draw can
  // hold them back.
  weapons->setBullets(5, 90);
  run("key r down");
  std::vector<float> shots = holdTrigger(1.5f);
  run("key r up");
  ASSERT_FALSE(shots.empty());
  EXPECT_GE(shots[0] - drawStart, 1.0f) << "the Rifle draws for 1 s";
  // reloadingTime is when a reload ends; taking off the Rifle's 1.85 s gives its start, which must
  // not fall inside the draw.
  EXPECT_FALSE(weapons->reloading && weapons->reloadingTime - 1.85f < drawStart + 1.0f)
      << "no reload began during the draw";
}

TEST_F(WeaponTest, ReloadTakesItsTimeBlocksShotsAndRunsFasterWithTheSpeedBoost) {
  for (float boost : {1.0f, 2.0f}) {
    SCOPED_TRACE(boost);
    ready("Pistol");
    player->powerUps.speedBoost.active = boost != 1;
    player->powerUps.speedBoostMultiplier = boost;
    // A single round, so the first shot empties the magazine and starts the reload.
    weapons->setBullets(1, 285);
    std::vector<float> shots = holdTrigger(0.1f);
    ASSERT_EQ(shots.size(), 1u);
    frames(1);
    ASSERT_TRUE(weapons->reloading) << "an empty magazine reloads by itself";
    // Works back from the end time to the start: the reload lasts 1.5 s, or 0.75 s with a boost of
    // 2.
    float start = weapons->reloadingTime - 1.5f / boost;
    // Holds the trigger until 0.05 s before the reload ends, so a shot allowed afterwards is not
    // counted.
    std::vector<float> during = holdTrigger(weapons->reloadingTime - playTimer() - 0.05f);
    EXPECT_TRUE(during.empty()) << "no shot while reloading";
    while (weapons->reloading) frames(1);
    EXPECT_NEAR(playTimer() - start, 1.5f / boost, 0.05f);
    EXPECT_EQ(weapons->active.magazine, 15);
    EXPECT_EQ(weapons->active.reserve, 285 - 15);
  }
  player->powerUps.speedBoost.active = false;

  // A reload with a full magazine or an empty reserve is not started.
  ready("Pistol");
  weapons->setReloadPressed();
  frames(1);
  EXPECT_FALSE(weapons->reloading);
  EXPECT_FALSE(weapons->reloadPressed) << "the press is used up either way";
  // Room in the magazine but nothing in reserve: the second reason to refuse a reload.
  weapons->setBullets(3, 0);
  run("key r down; frames 2; key r up");
  EXPECT_FALSE(weapons->reloading);
  weapons->setBullets(3, 10);
  run("key r down; frames 2; key r up");
  EXPECT_TRUE(weapons->reloading) << "the Reload button starts one with rounds to load";
}

TEST_F(WeaponTest, RevolverFiresOncePerPressHoweverFast) {
  ready("Revolver");
  EXPECT_EQ(holdTrigger(1).size(), 1u) << "holding fires once";
  int before = rounds();
  // Quick taps would lose shots if the Revolver had an interval between them.
  for (int i = 0; i < 4; ++i) tap();
  EXPECT_EQ(before - rounds(), 4) << "each press fires at once, with no shot interval";
}

TEST_F(WeaponTest, BurstGunFiresThreeAndEndsEarlyAtItsLastRound) {
  ready("Burst Gun");
  std::vector<float> shots = holdTrigger(1.1f);
  ASSERT_EQ(shots.size(), 6u) << "two bursts in 1.1 s";
  std::vector<float> g = gaps(shots);
  // Six shots give five gaps: 0, 1, 3 and 4 lie inside a burst, and 2 is the wait between the
  // bursts.
  for (int i : {0, 1, 3, 4}) EXPECT_NEAR(g[static_cast<std::size_t>(i)], kBurstShotGap, kFrame + 1e-4f);
  EXPECT_GE(g[2], 0.75f - 1e-4f) << "the next burst waits a shot interval after the last shot";
  EXPECT_LE(g[2], 0.75f + kFrame + 1e-4f);

  ready("Burst Gun");
  weapons->setBullets(2, 225);
  shots = holdTrigger(0.05f);
  frames(12);
  // rounds() adds magazine and reserve, so the reload that has begun cannot disturb the count: 227
  // before, 225 after.
  EXPECT_EQ(225 + 2 - rounds(), 2) << "the burst stops at the empty magazine";
  EXPECT_EQ(weapons->burstBulletsLeft, 0);
  EXPECT_TRUE(weapons->reloading) << "and the empty magazine reloads";
}

TEST_F(WeaponTest, LightMachineGunWindsUpToAQuarterOfItsInterval) {
  ready("Light Machine Gun");
  std::vector<float> g = gaps(holdTrigger(3.5f));
  ASSERT_GT(g.size(), 6u);
  EXPECT_GT(g.front(), 0.4f) << "the first shots come slowly";
  // A quarter of the 0.6 s interval is 0.15 s; the last four gaps are taken because the wind-up is
  // over by then.
  for (std::size_t i = g.size() - 4; i < g.size(); ++i) EXPECT_NEAR(g[i], 0.15f, kFrame + 1e-4f) << "fully wound up";
  run("button Fire1 down; frames 3");
  EXPECT_GT(weapons->slowStartCharge, 0);
  // The trigger is read each frame; a frame of 1/60 s does not always hold a 0.02 s step.
  run("button Fire1 up; frames 2");
  EXPECT_EQ(weapons->slowStartCharge, 0) << "letting go for a step loses the wind-up";
}

TEST_F(WeaponTest, BowChargesWhileHeldFiresOnReleaseAndLoadsItself) {
  ready("Bow");
  // Half of the 1.5 s needed for a full charge, hence 0.5.
  run("button Fire1 down; wait 0.75");
  EXPECT_NEAR(weapons->chargeWeaponCharge, 0.5f, 0.03f) << "a full charge takes 1.5 s";
  run("wait 1");
  EXPECT_FLOAT_EQ(weapons->chargeWeaponCharge, 1);
  EXPECT_EQ(rounds(), 50) << "nothing flies while held";
  run("button Fire1 up; frames 2");
  EXPECT_EQ(rounds(), 49);
  EXPECT_EQ(weapons->active.magazine, 1) << "the arrow is replaced from the reserve at once";
  EXPECT_EQ(weapons->chargeWeaponCharge, 0);

  // One arrow on the bow and none in reserve, so this shot cannot be followed by the usual refill.
  weapons->setBullets(1, 0);
  run("wait 0.6; button Fire1 down; wait 0.5; button Fire1 up; wait 0.6");
  EXPECT_EQ(weapons->active.magazine, 0) << "the last arrow leaves the bow empty";
  EXPECT_FALSE(weapons->reloading) << "and the bow never reloads by itself";
  // A charge left on an empty bow is dropped, not fired as a free arrow.
  weapons->chargeWeaponCharge = 0.8f;
  frames(3);
  EXPECT_EQ(weapons->active.magazine, 0);
  EXPECT_EQ(weapons->chargeWeaponCharge, 0);
}

TEST_F(WeaponTest, FlamethrowerBurnsAUnitOfFuelPerIntervalWhileHeld) {
  ready("Flamethrower");
  run("button Fire1 down; frames 1");
  EXPECT_TRUE(weapons->holdingGunShooting);
  run("button Fire1 up");
  std::vector<float> fuel = holdTrigger(1.5f);
  // 1.5 s at one unit per 0.15 s is 10 units, give or take one for where the hold starts and ends.
  EXPECT_NEAR(static_cast<float>(fuel.size()), 1.5f / 0.15f, 1.01f);
  for (float g : gaps(fuel)) EXPECT_NEAR(g, 0.15f, kFrame + 1e-4f);
  EXPECT_FALSE(weapons->holdingGunShooting) << "letting go puts the flame out";

  weapons->setBullets(0, 0);
  run("button Fire1 down; frames 3");
  EXPECT_FALSE(weapons->holdingGunShooting) << "no fuel, no flame";
  run("button Fire1 up");
}

TEST_F(WeaponTest, SpreadGrowsTenPerShotToItsLimitAndRecoversAfterARest) {
  ready("Uzi");
  // The spread limit depends on movement, so the 15 expected below holds only for a player
  // standing still.
  ASSERT_EQ(player->motion.speed, 0);
  holdTrigger(0.5f);
  EXPECT_FLOAT_EQ(weapons->weaponAccuracy, 15) << "standing still: 60 % of 25";
  float rested = playTimer();
  while (playTimer() < rested + 0.95f) frames(1);
  EXPECT_FLOAT_EQ(weapons->weaponAccuracy, 15) << "nothing recovers in the first second";
  run("wait 0.2");
  // Past the first second the spread shrinks by 50 per second: 1.15 s after the last shot it is 15
  // - 50 * 0.15 = 7.5, and 0.3 s of recovery clears it all.
  EXPECT_NEAR(weapons->weaponAccuracy, 15 - 50 * (playTimer() - weapons->accuracyTimer - 1), 1.0f);
  run("wait 0.5");
  EXPECT_EQ(weapons->weaponAccuracy, 0);

  // Keeps d held through the shooting, since the wider limit applies to a moving player.
  run("key d down; frames 3");
  holdTrigger(0.5f);
  run("key d up");
  EXPECT_FLOAT_EQ(weapons->weaponAccuracy, 25) << "moving: the whole 25";
}

// A seeded session pins what the gameplay random stream draws for the spread
// and what the rays hit: a change in the order of draws shows up here.
TEST_F(WeaponTest, SeededUziSessionRepeatsShotForShot) {
  // Seeded before the weapon is readied, so whatever is drawn from here on repeats in the same
  // order.
  engine().random.reseed(7);
  ready("Uzi");
  eng::Entity* holder = engine().world.findWithTag("Player");
  holder->setPosition({3.0f, -2.08f});
  run("aim 3 2; frames 2");
  ASSERT_NEAR(holder->rotation(), 0, 1) << "facing up the living room";
  std::vector<float> angles;
  run("button Fire1 down");
  while (angles.size() < 8) {
    int before = rounds();
    frames(1);
    // A drop in rounds marks a shot, and its direction is read in that same frame, before the next
    // shot replaces it.
    if (rounds() < before) {
      eng::Vec2 d = weapons->shootDirVector;
      eng::Vec2 up = weapons->getActiveFirePoint()->up();
      // The cross and dot products of the barrel's up vector and the shot give a signed angle in
      // degrees, positive when the shot veers to the left.
      angles.push_back(std::atan2(up.x * d.y - up.y * d.x, up.x * d.x + up.y * d.y) * 180 / 3.14159265f);
    }
  }
  run("button Fire1 up");
  // The first shot after a rest flies straight; the spread then grows by 10° a shot to 15° (standing).
  const float pinned[] = {0, -7.3962f, 14.1782f, 3.5896f, -6.1935f, 0.2428f, 1.3437f, 3.3899f};
  for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], pinned[i], 0.01f) << "shot " << i;
  EXPECT_EQ(weapons->shotHits, 8) << "every bullet meets the living room's top wall";
  EXPECT_NEAR(weapons->lastHitPoint.y, -0.64f, 1e-3f);
  EXPECT_NEAR(weapons->lastHitPoint.x, 2.9307f, 1e-3f);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(WeaponTest, AnUpgradedFiringKindUsesRoundsAndTheIntervalButFiresNothing) {
  weapons->setWeaponUpgraded(true);
  run("frames 1");
  // The upgrade is switched on first, and the check below confirms that the weapon chosen
  // afterwards has the upgraded bullet type.
  weapons->setWeapon("Uzi");
  ASSERT_EQ(weapons->modes.bulletType, "GoldenBullet");
  while (weapons->equippingWeapon) frames(1);
  // The same spot and aim at which an ordinary Uzi's bullets all meet the wall, so an unchanged
  // hit count means that no ray was cast.
  engine().world.find("Player")->setPosition({3.0f, -2.08f});
  run("aim 3 2; frames 2");
  int hitsBefore = weapons->shotHits;
  std::vector<float> shots = holdTrigger(0.3f);
  EXPECT_GE(shots.size(), 3u);
  for (float g : gaps(shots)) EXPECT_GE(g, 0.075f - 1e-4f);
  EXPECT_EQ(weapons->shotHits, hitsBefore) << "no ray left the gun";
}

TEST_F(WeaponTest, TheSpeedBoostChargesFasterButLeavesGunIntervalsAlone) {
  player->powerUps.speedBoost.active = true;
  player->powerUps.speedBoostMultiplier = 2;
  ready("Bow");
  run("button Fire1 down; wait 0.375");
  // The trigger reaches the fixed step a step or two late.
  EXPECT_NEAR(weapons->chargeWeaponCharge, 0.5f, 0.06f) << "a full charge in 0.75 s, not 1.5 s";
  run("button Fire1 up; frames 2");
  ready("Machine Gun");
  // The boost is still on, yet the gaps keep to the plain 0.1 s instead of falling to 0.05 s.
  for (float g : gaps(holdTrigger(0.5f))) EXPECT_GE(g, 0.1f - 1e-4f);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

/// Stands in for the projectiles: the fields the bow writes into an arrow.
class ProjectileProbe : public eng::Component {
  GRUBBLES_COMPONENT_BODY(ProjectileProbe)
  float speed = 0;
  float attackDamage = 0;
};
void ProjectileProbe::describe(eng::ClassBuilder& c) {
  // The names must match the fields the launcher writes, or the probe would keep its zeros.
  c.field("speed", &ProjectileProbe::speed).field("attackDamage", &ProjectileProbe::attackDamage);
}
GRUBBLES_COMPONENT(ProjectileProbe)

TEST_F(WeaponTest, ProjectilesLeaveTheFirePointWithTheChargeInThem) {
  engine().templates.add("ProbeShot", nlohmann::json::parse(R"({"components": [{"type": "ProjectileProbe"}]})"));
  // Bow and Bazooka both launch the probe, which has no flight code and so stays where it was put
  // for the position check.
  weapons->arrow = "ProbeShot";
  weapons->rocket = "ProbeShot";
  auto probes = [&] { return engine().world.each<ProjectileProbe>().toVector(); };

  ready("Bow");
  weapons->setDoubleDamageModifier(2);
  // 1.6 s is just over the 1.5 s of a full charge, so speed and damage are at their top.
  run("button Fire1 down; wait 1.6; button Fire1 up; frames 2");
  ASSERT_EQ(probes().size(), 1u);
  ProjectileProbe* arrow = probes()[0];
  EXPECT_FLOAT_EQ(arrow->speed, 10) << "5 + 5 at full charge";
  EXPECT_FLOAT_EQ(arrow->attackDamage, 20) << "double damage rides on the arrow from launch";
  eng::Entity* fp = weapons->getActiveFirePoint();
  EXPECT_NEAR(eng::distance(arrow->entity().position(), fp->position()), 0, 0.05f);
  EXPECT_NEAR(arrow->entity().rotation(), fp->rotation(), 0.5f);

  ready("Bazooka");
  holdTrigger(0.1f);
  // The bow's probe is still in the world, so the rocket makes two.
  EXPECT_EQ(probes().size(), 2u) << "the rocket flies from the same template field";
  EXPECT_EQ(weapons->active.magazine, 0);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(WeaponTest, AnEmptyPullClicksOncePerPress) {
  ready("Pistol");
  weapons->setBullets(0, 0);
  SoundManager* sounds = SoundManager::Instance();
  ASSERT_NE(sounds, nullptr);
  // The count covers whatever is playing, so earlier sounds must end first; the limit of 300
  // frames keeps the wait from running forever.
  for (int i = 0; i < 300 && sounds->playingCount() > 0; ++i) frames(1);
  run("button Fire1 down; frames 1");
  EXPECT_EQ(sounds->playingCount(), 1) << "the click";
  run("frames 3");
  // At most one, not exactly one, because the click itself may have ended by now.
  EXPECT_LE(sounds->playingCount(), 1) << "holding does not click again";
  EXPECT_EQ(weapons->active.magazine, 0);
  EXPECT_FALSE(weapons->reloading) << "nothing to load";
}

}  // namespace
}  // namespace game::testing
