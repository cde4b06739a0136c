// The player's levels in the House: one level per payment of experience, the
// skill points and achievements a level brings, the level-up's show, the HUD's
// experience bar (hidden at the top level and in boss fights), and the
// lasting progress read from the player file, brought into range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/components/sprite_animator.h"
#include "engine/components/text_label.h"
#include "engine/effects/particle_system.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/game_events.h"
#include "game/flow/round_manager.h"
#include "game/frontend/character/xp_bars.h"
#include "game/frontend/power_up_name_text.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"
#include "game/weapons/weapon_catalogue.h"
#include "game/weapons/weapon_controller.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

// Checks the player's progress on the loaded House map in two ways. Some tests set level and
// experience directly on the running player, pay experience in and look at the level, events,
// effects and HUD. The others write values under this player file name, load the map again and
// compare what the new player and weapon hold. Because loading replaces the world's objects,
// values must be saved before the load and the player fetched after it.
constexpr const char* kPlayerData = "PlayerData.es3";

class ProgressionTest : public GameFixture {
 protected:
  // The map load supplies the player, HUD bar, round manager and sound pool that the helpers below
  // dereference without a null check.
  void SetUp() override {
    GameFixture::SetUp();
    run("map House Normal; frames 1");
  }
  PlayerScript& player() { return *PlayerScript::current(); }
  /// The player at `level` with `xp` towards the next, as a map start leaves it.
  void putAt(int level, int xp) {
    // Assigns the fields directly instead of paying experience, so no level-up runs and no
    // achievement is raised while a case is set up.
    player().level = level;
    player().xp = xp;
    player().skillPoints = 0;
    // Has to follow the level, as it does after a real level-up. With an increase of 500, level 2
    // needs 1000 and level 49 needs 24500.
    player().xpRequirementToNextLevel = level * player().xpLevelIncrease;
  }
  XPBar& bar() { return *engine().world.first<XPBar>(); }
  eng::Entity* find(const std::string& name) { return engine().world.find(name); }
  std::string textOf(const eng::EntityRef& e) { return e.get()->get<eng::UIText>()->text; }
};

// A payment is added first and at most one requirement is then taken off. With {5000, 1} from
// level 1, 5000 - 500 leaves 4500 at level 2, then 4501 - 1000 leaves 3501 at level 3, although
// that still exceeds the next 1500.
TEST_F(ProgressionTest, EachPaymentRaisesAtMostOneLevelAndNothingAtFifty) {
  struct Case {
    const char* what;
    int level, xp;
    std::vector<int> paid;
    int levelAfter, xpAfter, skillPoints, requirement;
    // The exact ids in order. Reaching 25 reports 17 again along with 18, and reaching 50 reports
    // all three, so a milestone is not limited to the level that first meets it.
    std::vector<int> achievements;
  };
  // In the top level row 24000 + 600 - 24500 leaves 100 at level 50. The last row starts there,
  // and two more payments change nothing, not even the experience.
  const Case cases[] = {
      {"450 and 100 at level 1", 1, 450, {100}, 2, 50, 1, 1000, {}},
      {"exactly the requirement", 1, 0, {500}, 2, 0, 1, 1000, {}},
      {"5000 at once is one level", 1, 0, {5000}, 2, 4500, 1, 1000, {}},
      {"the rest raises the next at the next gain", 1, 0, {5000, 1}, 3, 3501, 2, 1500, {}},
      {"short of the requirement", 3, 1000, {499}, 3, 1499, 0, 1500, {}},
      {"level 10", 9, 4499, {1}, 10, 0, 1, 5000, {17}},
      {"level 25", 24, 11990, {10}, 25, 0, 1, 12500, {17, 18}},
      {"the top level", 49, 24000, {600}, 50, 100, 1, 25000, {17, 18, 19}},
      {"nothing at fifty", 50, 100, {5, 100000}, 50, 100, 0, 25000, {}},
  };
  for (const Case& c : cases) {
    putAt(c.level, c.xp);
    std::vector<int> earned;
    // The handler writes to earned by reference. The subscription is declared after the list and
    // so is destroyed before it at the end of each pass.
    auto sub =
        engine().events.subscribe<AchievementEarned>([&](const AchievementEarned& e) { earned.push_back(e.id); });
    for (int n : c.paid) player().addXp(n);
    EXPECT_EQ(player().level, c.levelAfter) << c.what;
    EXPECT_EQ(player().xp, c.xpAfter) << c.what;
    EXPECT_EQ(player().skillPoints, c.skillPoints) << c.what;
    EXPECT_EQ(player().xpRequirementToNextLevel, c.requirement) << c.what;
    EXPECT_EQ(earned, c.achievements) << c.what;

    // The bar is switched by a frame's update and not by the payment itself, so one frame has to
    // pass before the check.
    run("frames 1");
    EXPECT_EQ(bar().xpBar.get()->activeSelf(), c.levelAfter < 50) << c.what << ": the HUD bar hides at fifty";
  }
}

TEST_F(ProgressionTest, ALevelUpShowsItsTextAndConfettiAndPlaysItsSoundQuietly) {
  // One point short of the 500 needed at level 1, so the single point paid next is exactly enough.
  putAt(1, 499);
  player().addXp(1);
  bool text = false;
  // Other floating texts may exist, so one match among them is enough.
  for (PowerUpNameText* t : engine().world.each<PowerUpNameText>())
    text |= t->entity().get<eng::TextLabel>()->text == "Level Up!";
  EXPECT_TRUE(text) << "\"Level Up!\" floats over the player";
  EXPECT_GT(player().confettiParticles.get()->get<eng::ParticleSystem>()->particleCount(), 0);
  bool sound = false;
  for (const eng::EntityRef& p : SoundManager::Instance()->pooledObjects) {
    auto* source = p.get()->get<eng::AudioSource>();
    // Clip and volume must match on the same active sound player; a switched-off one may not
    // count.
    sound |= p.get()->activeSelf() && source->clip == player().sndLevelUp && source->volume == 0.2f;
  }
  EXPECT_TRUE(sound) << "the level-up sound at 0.2";
}

TEST_F(ProgressionTest, TheHudBarFollowsTheExperienceAndGlowsWhenItChanges) {
  putAt(2, 250);
  run("frames 2");
  auto* animator = bar().entity().get<eng::SpriteAnimator>();
  // Setting the values counts as a change and may start the glow, so the animation gets a second
  // to return to Idle.
  run("wait 1");
  ASSERT_EQ(animator->currentStateName(), "Idle");
  // 250 of the 1000 needed at level 2 is a quarter.
  EXPECT_FLOAT_EQ(bar().xpBarFillObj.get()->get<eng::UIImage>()->fillAmount, 0.25f);
  EXPECT_EQ(textOf(bar().xpText), "250/1000");
  EXPECT_EQ(textOf(bar().txtPlayerLevel), "Lvl 2");

  run("frames 1");
  EXPECT_EQ(animator->currentStateName(), "Idle") << "no change, no glow";
  player().addXp(5);
  run("frames 2");
  EXPECT_EQ(animator->currentStateName(), "Glow");
  EXPECT_EQ(textOf(bar().xpText), "255/1000");

  // Experience left over from a big gain fills the bar until the next level.
  player().addXp(5000);
  run("frames 1");
  // 255 + 5000 - 1000 leaves 4255 at level 3, which needs 1500. The text shows the true numbers
  // while the fill, which would be about 2.8, stops at 1.
  EXPECT_EQ(textOf(bar().xpText), "4255/1500");
  EXPECT_FLOAT_EQ(bar().xpBarFillObj.get()->get<eng::UIImage>()->fillAmount, 1.0f);
}

TEST_F(ProgressionTest, ABossFightHidesTheExperienceBarAndTheItemIcons) {
  auto& rounds = *engine().world.first<RoundManager>();
  eng::Entity* xpBar = find("XP Bar");
  eng::Entity* items = find("Item Icons");
  // Ties the round manager's references to the entities found by name, so the checks below watch
  // the very objects that boss mode switches.
  ASSERT_EQ(rounds.xpBar.get(), xpBar);
  ASSERT_EQ(rounds.inventoryIcons.get(), items);
  rounds.setBossMode(true);
  run("frames 1");
  EXPECT_FALSE(xpBar->activeInHierarchy());
  EXPECT_FALSE(items->activeInHierarchy());
  rounds.setBossMode(false);
  run("frames 1");
  EXPECT_TRUE(xpBar->activeInHierarchy());
  EXPECT_TRUE(items->activeInHierarchy());

  // At the top level the bar stays hidden when the fight ends.
  putAt(50, 0);
  run("frames 1");
  // Switched on and straight off again: ending a fight must not bring back a bar that the top
  // level hides.
  rounds.setBossMode(true);
  rounds.setBossMode(false);
  run("frames 1");
  EXPECT_FALSE(bar().xpBar.get()->activeInHierarchy());
}

// Each row is saved, the map is loaded again, and the numbers are compared with the Pistol's
// catalogue values. Point gain works as a threshold: 9 still credits 10 for 10, and 10 credits 20.
// Damage, speed and luck count point by point.
TEST_F(ProgressionTest, TheAllocationFromThePlayerFileShowsInThePlayersAndTheWeaponsNumbers) {
  auto& saves = *engine().saves;
  struct Case {
    const char* what;
    int damage, pointGain, speed, luck;
    int pointsFor10;  // points credited for a payment of 10
  };
  const Case cases[] = {
      {"nothing spent", 0, 0, 0, 0, 10},
      {"nine point gain is no more", 3, 9, 4, 7, 10},
      {"ten point gain doubles", 10, 10, 10, 10, 20},
      {"the most a player can spend", 49, 0, 0, 0, 10},
  };
  const WeaponDefinition& pistol = *findWeapon("Pistol");
  for (const Case& c : cases) {
    saves.put("playerDamagePoints", c.damage, kPlayerData);
    saves.put("playerPointGainPoints", c.pointGain, kPlayerData);
    saves.put("playerSpeedPoints", c.speed, kPlayerData);
    saves.put("playerLuckPoints", c.luck, kPlayerData);
    run("map House Normal; frames 2");
    PlayerScript& p = player();
    EXPECT_EQ(p.damagePoints, c.damage) << c.what;
    EXPECT_EQ(p.speedPoints, c.speed) << c.what;
    EXPECT_EQ(p.luckPoints, c.luck) << c.what;
    // Each luck point adds 1 to a base of 5, so 7 points give 12.
    EXPECT_FLOAT_EQ(p.critChance, 5.0f + static_cast<float>(c.luck)) << c.what;
    const int before = p.getPoints();
    p.addPoints(10);
    EXPECT_EQ(p.getPoints() - before, c.pointsFor10) << c.what;

    auto& weapons = *engine().world.first<WeaponController>();
    // The comparison below only makes sense if the catalogue entry and the weapon in hand are the
    // same.
    ASSERT_EQ(weapons.active.weapon, "Pistol");
    // Each speed point takes 1.5% off reload and equip times: 4 points give a factor of 0.94, 10
    // give 0.85.
    const float quicker = 1 - 0.015f * static_cast<float>(c.speed);
    // Each damage point adds a flat 0.1, so 49 points add 4.9 whatever the weapon's base damage.
    EXPECT_FLOAT_EQ(weapons.core.attackDamage, pistol.core.attackDamage + 0.1f * static_cast<float>(c.damage))
        << c.what;
    EXPECT_FLOAT_EQ(weapons.core.reloadTime, pistol.core.reloadTime * quicker) << c.what;
    EXPECT_FLOAT_EQ(weapons.modes.equipWeaponTime, pistol.modes.equipWeaponTime * quicker) << c.what;
  }
}

// Values are pulled to the nearest bound rather than refused: level 0 becomes 1, 99 becomes 50,
// and negative counts become 0. Skill, damage and luck points stop at 49, the number of level-ups
// between 1 and 50 at one point each.
TEST_F(ProgressionTest, ProgressOutOfRangeInThePlayerFileIsBroughtIntoRange) {
  auto& saves = *engine().saves;
  struct Case {
    const char* what;
    int level, xp, skillPoints, damage, luck;
    int wantLevel, wantXp, wantSkillPoints, wantDamage, wantLuck;
  };
  const Case cases[] = {
      {"in range", 7, 300, 6, 2, 3, 7, 300, 6, 2, 3},
      {"level 0 would need nothing", 0, 100, 0, 0, 0, 1, 100, 0, 0, 0},
      {"beyond the top level", 99, 100, 0, 0, 0, 50, 100, 0, 0, 0},
      {"negative counts", 3, -40, -2, -5, -1, 3, 0, 0, 0, 0},
      {"more points than fifty levels give", 50, 0, 80, 60, 200, 50, 0, 49, 49, 49},
  };
  for (const Case& c : cases) {
    // All five values are written for each row, so nothing from the previous row can leak into the
    // next load.
    saves.put("playerLvl", c.level, kPlayerData);
    saves.put("playerXp", c.xp, kPlayerData);
    saves.put("playerSkillPoints", c.skillPoints, kPlayerData);
    saves.put("playerDamagePoints", c.damage, kPlayerData);
    saves.put("playerLuckPoints", c.luck, kPlayerData);
    run("map House Normal; frames 2");
    PlayerScript& p = player();
    EXPECT_EQ(p.level, c.wantLevel) << c.what;
    EXPECT_EQ(p.xp, c.wantXp) << c.what;
    EXPECT_EQ(p.skillPoints, c.wantSkillPoints) << c.what;
    EXPECT_EQ(p.damagePoints, c.wantDamage) << c.what;
    EXPECT_EQ(p.luckPoints, c.wantLuck) << c.what;
    EXPECT_FLOAT_EQ(p.critChance, 5.0f + static_cast<float>(c.wantLuck)) << c.what;
    // Worked out from the corrected level, not the saved one: a saved 99 becomes 50 and needs
    // 25000, and a saved 0 becomes 1 and needs 500.
    EXPECT_EQ(p.xpRequirementToNextLevel, c.wantLevel * 500) << c.what;
  }
}

}  // namespace
}  // namespace game::testing
