// Power-ups on the House: what each pick-up does when the player walks into
// it, how long a dropped one lies and blinks, the timed effects and their
// icons, drops from dying Grubbles, and a continued run's effects.
#include <functional>
#include <set>

#include "engine/components/sprite_renderer.h"
#include "engine/components/text_label.h"
#include "engine/content/template_library.h"
#include "engine/core/random_service.h"
#include "engine/scene/entity.h"
#include "game/common/game_events.h"
#include "game/enemies/grubble.h"
#include "game/flow/enemy_controller.h"
#include "game/flow/round_manager.h"
#include "game/frontend/power_up_name_text.h"
#include "game/player/player_script.h"
#include "game/powerups/power_up.h"
#include "game/powerups/power_up_icons.h"
#include "game/powerups/power_ups_controller.h"
#include "game/weapons/weapon_controller.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

class PowerUpTest : public GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    freshMap();
  }
  /// The House from its start, with nothing spawning.
  void freshMap() {
    run("map House Normal; frames 1");
    // No round flow in the way: nothing spawns, no round ends.
    engine().world.findWithTag("RoundManager")->get<RoundManager>()->setBossMode(true);
    run("wait 1.2");  // past the start's stairs grace, so hits land
    player = PlayerScript::current();
    weapons = engine().world.findWithTag("WeaponController")->get<WeaponController>();
    controller = engine().world.findWithTag("PowerUpsManager")->get<PowerUpsController>();
    icons = engine().world.first<PowerUpIcons>();
    ASSERT_TRUE(player && weapons && controller && icons);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) app_->frame(engine().options().frameTime);
  }
  eng::Vec2 playerAt() const { return player->entity().position(); }
  /// A pick-up from its template at `at` (a dropped one unless the template says otherwise).
  PowerUp* place(const std::string& templateName, eng::Vec2 at) {
    eng::SpawnOptions o;
    o.position = at;
    eng::Entity* e = engine().templates.spawn(engine().world, templateName, o);
    frames(1);
    return e->get<PowerUp>();
  }
  int lying() { return static_cast<int>(engine().world.each<PowerUp>().toVector().size()); }
  bool iconShown(PowerUpEffect e) const {
    eng::Entity* i = icons->icon(e);
    return i && i->activeSelf();
  }
  /// A started Grubble far from the player.
  Grubble* grub() {
    eng::Entity* e = EnemyController::Instance()->spawnGrub(0, 10, {12, -1}, 0, 4);
    frames(1);
    return e->get<Grubble>();
  }

  PlayerScript* player = nullptr;
  WeaponController* weapons = nullptr;
  PowerUpsController* controller = nullptr;
  PowerUpIcons* icons = nullptr;
};

TEST_F(PowerUpTest, WalkingIntoEachPickUpGivesItsEffect) {
  struct Case {
    const char* kind;
    const char* shownName;  // the floating text over the player
    std::function<void(PowerUpTest&)> before;
    std::function<void(PowerUpTest&)> check;
  };
  const Case cases[] = {
      {"HealthKit", "Health Kit!", [](PowerUpTest& t) { t.player->vitals.hp = 2; },
       [](PowerUpTest& t) { EXPECT_EQ(t.player->getHp(), 3); }},
      {"HealthKit", "Health Kit!", [](PowerUpTest&) {},
       [](PowerUpTest& t) { EXPECT_EQ(t.player->getHp(), 3) << "full hearts stay full"; }},
      {"DoublePoints", "Double Points!", [](PowerUpTest&) {},
       [](PowerUpTest& t) {
         EXPECT_TRUE(t.iconShown(PowerUpEffect::DoublePoints));
         const int before = t.player->getPoints();
         t.player->addPoints(10);
         EXPECT_EQ(t.player->getPoints() - before, 20);
       }},
      {"SpeedBoost", "Speed Boost!", [](PowerUpTest&) {},
       [](PowerUpTest& t) {
         EXPECT_TRUE(t.iconShown(PowerUpEffect::SpeedBoost));
         EXPECT_FLOAT_EQ(t.player->motion.maxSpeed, 1.75f * 1.5f);
         EXPECT_FLOAT_EQ(t.player->motion.maxShootingMovementSpeed, 1.5f);
         EXPECT_TRUE(t.player->speedBoostParticles.get()->activeSelf()) << "the trail shows";
       }},
      {"InviPotion", "Invisibility!", [](PowerUpTest&) {},
       [](PowerUpTest& t) {
         EXPECT_TRUE(t.iconShown(PowerUpEffect::InviPotion));
         t.player->takeDamage();
         EXPECT_EQ(t.player->getHp(), 3) << "no hit lands";
       }},
      {"AmmoBox", "Max Ammo!", [](PowerUpTest& t) { t.weapons->active.reserve = 0; },
       [](PowerUpTest& t) {
         const WeaponSlot& s = t.weapons->active;
         EXPECT_EQ(s.reserve, s.maxTotalBullets + s.magazineSize - s.magazine);
       }},
      {"Hourglass", "Slow Motion!", [](PowerUpTest&) {},
       [](PowerUpTest& t) {
         EXPECT_TRUE(t.player->isHourglassActive());
         EXPECT_TRUE(t.iconShown(PowerUpEffect::Hourglass));
       }},
      {"DoubleDamage", "Double Damage!", [](PowerUpTest&) {},
       [](PowerUpTest& t) {
         EXPECT_TRUE(t.player->isDoubleDamageActive());
         EXPECT_FLOAT_EQ(t.weapons->doubleDamageModifier, 2);
         EXPECT_TRUE(t.iconShown(PowerUpEffect::DoubleDamage));
       }},
      {"BulletproofVest", "Bulletproof Vest!", [](PowerUpTest&) {},
       [](PowerUpTest& t) {
         EXPECT_EQ(t.player->vitals.armoredHealth, 2);
         EXPECT_TRUE(t.player->vest.get()->activeSelf());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    freshMap();
    c.before(*this);
    place(c.kind, playerAt());
    frames(2);
    EXPECT_EQ(lying(), 0) << "taken";
    PowerUpNameText* text = engine().world.first<PowerUpNameText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->entity().get<eng::TextLabel>()->text, c.shownName);
    c.check(*this);
  }
}

}  // namespace
}  // namespace game::testing
