// Power-ups on the House: what each pick-up does when the player walks into
// it, how long a dropped one lies and blinks, the timed effects and their
// icons, drops from dying Grubbles, and a continued run's effects.
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "engine/components/sprite_renderer.h"
#include "engine/components/text_label.h"
#include "engine/content/template_library.h"
#include "engine/core/random_service.h"
#include "engine/lighting/post_process_volume.h"
#include "engine/scene/entity.h"
#include "game/common/game_events.h"
#include "game/enemies/grubble.h"
#include "game/flow/enemy_controller.h"
#include "game/flow/round_manager.h"
#include "game/frontend/hud_hearts.h"
#include "game/frontend/overlays/time_scale_arbiter.h"
#include "game/frontend/power_up_name_text.h"
#include "game/player/player_script.h"
#include "game/powerups/hourglass_screen_effect.h"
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
  /// A pick-up from its template at `at` (a dropped one unless the template
  /// says otherwise); it starts with the next frame, and one at the player is
  /// taken in the step after.
  PowerUp* place(const std::string& templateName, eng::Vec2 at) {
    eng::SpawnOptions o;
    o.position = at;
    return engine().templates.spawn(engine().world, templateName, o)->get<PowerUp>();
  }
  int lying() { return static_cast<int>(engine().world.each<PowerUp>().toVector().size()); }
  HeartControllerScript* hearts() { return engine().world.first<HeartControllerScript>(); }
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
         EXPECT_EQ(t.hearts()->heartCount(), 5) << "two armoured hearts join the row";
         EXPECT_TRUE(t.player->vest.get()->activeSelf());
       }},
      {"BulletproofVest", "Bulletproof Vest!", [](PowerUpTest& t) { t.player->activateBulletproofVest(1); },
       [](PowerUpTest& t) {
         EXPECT_EQ(t.player->vitals.armoredHealth, 2);
         EXPECT_EQ(t.hearts()->heartCount(), 5) << "one more armoured heart";
       }},
      {"BulletproofVest", "Bulletproof Vest!", [](PowerUpTest& t) { t.player->activateBulletproofVest(2); },
       [](PowerUpTest& t) {
         EXPECT_EQ(t.player->vitals.armoredHealth, 2);
         EXPECT_EQ(t.hearts()->heartCount(), 5) << "none more at two";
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

// A dropped pick-up lies 30 s of play: it blinks from 18 s (about six flips a
// second), twice as fast from 25.5 s, and is gone after 30 s; a placed one
// lies on unblinking.
TEST_F(PowerUpTest, ADroppedPickUpBlinksFromEighteenSecondsFasterFromTwentyFiveAndAHalfAndGoesAtThirty) {
  const eng::Vec2 away = playerAt() + eng::Vec2{1.5f, 0};
  controller->spawnPowerUp(away.x, away.y, 2);
  PowerUp* placed = place("DoublePoints", away + eng::Vec2{0.5f, 0});
  placed->dontDestroyAfterTime = true;
  frames(1);
  PowerUp* dropped = nullptr;
  for (PowerUp* p : engine().world.each<PowerUp>())
    if (p != placed) dropped = p;
  ASSERT_NE(dropped, nullptr);
  EXPECT_EQ(dropped->entity().parent(), &controller->entity()) << "dropped under the controller";
  auto* sprite = dropped->sprite.get()->get<eng::SpriteRenderer>();
  const float born = dropped->aliveTimer;
  EXPECT_NEAR(born, playTimer(), 0.05f) << "it lies from when it appeared";
  auto waitUntil = [&](float age) {
    while (playTimer() - born < age) frames(1);
  };
  // Flips of the sprite over one second of play, checking the shadow and light follow.
  auto flipsOverASecond = [&] {
    int flips = 0;
    bool was = sprite->enabled();
    const float end = playTimer() + 1;
    while (playTimer() < end) {
      frames(1);
      if (sprite->enabled() != was) ++flips;
      was = sprite->enabled();
      EXPECT_EQ(dropped->shadow.get()->get<eng::SpriteRenderer>()->enabled(), was);
      EXPECT_EQ(dropped->powerUpLight.get()->activeSelf(), was);
    }
    return flips;
  };
  waitUntil(16.9f);
  EXPECT_FALSE(dropped->blinking);
  EXPECT_EQ(flipsOverASecond(), 0) << "steady up to 18 s";
  waitUntil(18.05f);
  EXPECT_TRUE(dropped->blinking);
  const int slow = flipsOverASecond();
  EXPECT_GE(slow, 5);
  EXPECT_LE(slow, 6);
  EXPECT_FLOAT_EQ(dropped->blinkSpeed, 3);
  waitUntil(25.55f);
  EXPECT_FLOAT_EQ(dropped->blinkSpeed, 6);
  const int fast = flipsOverASecond();
  EXPECT_GE(fast, 10);
  EXPECT_LE(fast, 12);
  waitUntil(29.95f);
  EXPECT_EQ(lying(), 2) << "still there just before 30 s";
  waitUntil(30.05f);
  frames(1);
  std::vector<PowerUp*> left = engine().world.each<PowerUp>().toVector();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], placed) << "the placed one stays";
  EXPECT_FALSE(placed->blinking);
  EXPECT_TRUE(placed->sprite.get()->get<eng::SpriteRenderer>()->enabled());
}

// A pick-up restored with a continued run keeps the time it appeared at; a
// saved time that is no number, or lies ahead of the play timer, counts from now.
TEST_F(PowerUpTest, ARestoredPickUpKeepsItsAgeAndABadSavedAgeCountsFromNow) {
  struct Case {
    const char* what;
    float savedAge;   // seconds before now the save says it appeared (NaN: no number)
    float goneAfter;  // seconds of play from now until it is gone
  };
  const float nan = std::nanf("");
  for (const Case& c : {Case{"20 s old", 20, 10}, Case{"not a number", nan, 30}, Case{"from the future", -50, 30}}) {
    SCOPED_TRACE(c.what);
    eng::SpawnOptions o;
    o.position = playerAt() + eng::Vec2{1.5f, 0};
    o.overrides = {{"aliveTimer", std::isnan(c.savedAge) ? nan : playTimer() - c.savedAge}};
    // A NaN cannot travel through JSON; set it on the made component instead.
    if (std::isnan(c.savedAge)) o.overrides = nlohmann::json::object();
    eng::Entity* e = engine().templates.spawn(engine().world, "Hourglass", o);
    if (std::isnan(c.savedAge)) e->get<PowerUp>()->aliveTimer = nan;
    const float now = playTimer();
    frames(1);
    while (playTimer() < now + c.goneAfter - 0.1f) frames(1);
    EXPECT_EQ(lying(), 1) << "still there";
    while (playTimer() < now + c.goneAfter + 0.1f) frames(1);
    frames(1);
    EXPECT_EQ(lying(), 0) << "gone";
  }
}

// Two speed boosts in a row multiply the walking speeds twice (2.25 in all);
// 25 s after the second, both speeds are back where they started and the
// trail and icon are gone. Walking follows the boosted speed.
TEST_F(PowerUpTest, TwoSpeedBoostsGiveTwoAndAQuarterTimesTheSpeedUntilTwentyFiveSecondsAfterTheSecond) {
  place("SpeedBoost", playerAt());
  run("wait 3");
  place("SpeedBoost", playerAt());
  frames(2);
  const float second = player->powerUps.speedBoost.timer;
  EXPECT_GT(icons->icon(PowerUpEffect::SpeedBoost)->get<PowerUpIconCountdown>()->left(), 0.99f)
      << "the icon starts its countdown again";
  EXPECT_FLOAT_EQ(player->motion.maxSpeed, 1.75f * 2.25f);
  EXPECT_FLOAT_EQ(player->motion.maxShootingMovementSpeed, 2.25f);
  run("key d down; frames 10");
  EXPECT_NEAR(player->motion.speed, 1.75f * 2.25f, 0.01f) << "walking at the boosted speed";
  run("key d up");
  while (playTimer() - second < 24.95f) frames(1);
  EXPECT_TRUE(player->getSpeedBoostActive()) << "the second boost restarted the time";
  EXPECT_TRUE(iconShown(PowerUpEffect::SpeedBoost));
  while (playTimer() - second < 25.05f) frames(1);
  EXPECT_FALSE(player->getSpeedBoostActive());
  EXPECT_FLOAT_EQ(player->motion.maxSpeed, 1.75f);
  EXPECT_FLOAT_EQ(player->motion.maxShootingMovementSpeed, 1.0f);
  EXPECT_FALSE(player->speedBoostParticles.get()->activeSelf());
  EXPECT_FALSE(iconShown(PowerUpEffect::SpeedBoost));
}

// Each timed effect ends after its own time of play, and its icon with it;
// the icon counts down over that time.
TEST_F(PowerUpTest, EachTimedEffectEndsAfterItsTimeAndItsIconWithIt) {
  struct Case {
    const char* kind;
    PowerUpEffect effect;
    float seconds;
  };
  for (const Case& c :
       {Case{"DoublePoints", PowerUpEffect::DoublePoints, 30}, Case{"InviPotion", PowerUpEffect::InviPotion, 15},
        Case{"DoubleDamage", PowerUpEffect::DoubleDamage, 18}}) {
    SCOPED_TRACE(c.kind);
    freshMap();
    place(c.kind, playerAt());
    frames(2);
    const TimedPowerUp& t = player->powerUps.effect(c.effect);
    ASSERT_TRUE(t.active);
    auto* countdown = icons->icon(c.effect)->get<PowerUpIconCountdown>();
    while (playTimer() - t.timer < c.seconds / 2) frames(1);
    EXPECT_NEAR(countdown->left(), 0.5f, 0.03f) << "half the time left on the icon";
    while (playTimer() - t.timer < c.seconds - 0.05f) frames(1);
    EXPECT_TRUE(t.active);
    while (playTimer() - t.timer < c.seconds + 0.05f) frames(1);
    EXPECT_FALSE(t.active);
    EXPECT_FALSE(iconShown(c.effect));
  }
  EXPECT_FLOAT_EQ(weapons->doubleDamageModifier, 1) << "double damage gave the weapons back their own damage";
}

// The hourglass runs time at the player's pace: a quarter standing still, full
// speed walking at full speed, for 12 s of that slowed play; the picture
// drains of colour meanwhile and comes back at the end.
TEST_F(PowerUpTest, TheHourglassRunsTimeAtThePlayersPaceForTwelveSecondsOfPlay) {
  auto* volume = engine().world.first<HourglassScreenEffect>()->entity().get<eng::PostProcessVolume>();
  ASSERT_NE(volume, nullptr);
  EXPECT_TRUE(volume->enabled()) << "bloom and brightness live in the volume: it is always on";
  EXPECT_FLOAT_EQ(volume->saturation, 0);
  place("Hourglass", playerAt());
  frames(3);
  ASSERT_TRUE(player->isHourglassActive());
  const float started = player->powerUps.hourglass.timer;
  EXPECT_FLOAT_EQ(engine().time.timeScale(), 0.25f) << "standing still";
  EXPECT_FLOAT_EQ(timeScales().requested(PlayerScript::kHourglassTimeScale), 0.25f) << "asked of the arbiter";
  EXPECT_FLOAT_EQ(volume->saturation, -100);
  run("key d down");
  frames(30);
  EXPECT_FLOAT_EQ(engine().time.timeScale(), 1.0f) << "walking at full speed";
  EXPECT_FLOAT_EQ(volume->saturation, -25);
  run("key d up");
  frames(30);
  EXPECT_FLOAT_EQ(engine().time.timeScale(), 0.25f) << "still again";
  const double realStart = engine().time.realClock();
  while (playTimer() - started < 11.95f) frames(1);
  EXPECT_TRUE(player->isHourglassActive());
  EXPECT_GT(engine().time.realClock() - realStart, 40) << "12 s of slowed play last far longer";
  while (playTimer() - started < 12.05f) frames(1);
  EXPECT_FALSE(player->isHourglassActive());
  EXPECT_FLOAT_EQ(engine().time.timeScale(), 1.0f);
  EXPECT_LT(timeScales().requested(PlayerScript::kHourglassTimeScale), 0) << "and let go";
  EXPECT_TRUE(volume->enabled());
  EXPECT_FLOAT_EQ(volume->saturation, 0) << "the colours come back as drawn";
  EXPECT_FALSE(iconShown(PowerUpEffect::Hourglass));
}

// Pausing over the hourglass stands the game still; resuming gives the slow
// motion back with the time it had left.
TEST_F(PowerUpTest, APauseOverTheHourglassStandsStillAndGivesTheSlowMotionBack) {
  place("Hourglass", playerAt());
  frames(3);
  ASSERT_FLOAT_EQ(engine().time.timeScale(), 0.25f);
  auto press = [&] {
    run("button Pause down");
    frames(1);
    run("button Pause up");
    frames(2);
  };
  press();
  ASSERT_TRUE(player->isPaused());
  EXPECT_FLOAT_EQ(engine().time.timeScale(), 0);
  const float frozen = playTimer();
  const float left = player->powerUps.hourglass.remaining(frozen);
  frames(60);
  EXPECT_FLOAT_EQ(playTimer(), frozen) << "the play timer stands still";
  press();
  // The screen closes with its animation, on real time.
  for (int i = 0; i < 120 && player->isPaused(); ++i) frames(1);
  ASSERT_FALSE(player->isPaused());
  frames(2);
  EXPECT_FLOAT_EQ(engine().time.timeScale(), 0.25f) << "the slow motion is back";
  EXPECT_NEAR(player->powerUps.hourglass.remaining(playTimer()), left, 0.05f);
  EXPECT_TRUE(player->isHourglassActive());
}

// A Grubble that wins its drop roll leaves a pick-up where it died, about 8
// times in 100 by default. The kind comes from the gameplay stream, so one
// seed always gives the same kinds; all seven droppable kinds come up, the
// vest never.
TEST_F(PowerUpTest, DyingGrubblesDropAtEightInAHundredAndTheKindIsSeeded) {
  Grubble* g = grub();
  g->powerUpChance = 100;
  const eng::Vec2 at = g->entity().position();
  g->die();
  frames(1);
  std::vector<PowerUp*> dropped = engine().world.each<PowerUp>().toVector();
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_LT(eng::distance(dropped[0]->entity().position(), at), 0.01f);

  // With the default chance (7) and no luck, 8 kills in 100 drop: over a
  // thousand seeded kills the count lands close to 80.
  eng::random().reseed(7);
  int drops = 0;
  auto counted = engine().events.subscribe<PowerUpDropped>([&](const PowerUpDropped&) { ++drops; });
  player->luckPoints = 0;
  for (int i = 0; i < 1000; ++i) grub()->die();
  EXPECT_GE(drops, 60);
  EXPECT_LE(drops, 100);
  frames(1);
  EXPECT_EQ(lying(), 1 + drops) << "each drop lies on the floor";

  auto kinds = [&](std::uint64_t seed) {
    eng::random().reseed(seed);
    std::vector<std::string> drawn;
    for (int i = 0; i < 60; ++i) {
      controller->spawnRandomPowerUp(at.x, at.y);
      drawn.push_back(controller->entity().children().back()->templateName());
    }
    return drawn;
  };
  const std::vector<std::string> first = kinds(42);
  EXPECT_EQ(kinds(42), first) << "the same seed, the same drops";
  EXPECT_NE(kinds(43), first);
  const std::set<std::string> seen(first.begin(), first.end());
  EXPECT_EQ(seen, (std::set<std::string>{"HealthKit", "DoublePoints", "SpeedBoost", "InviPotion", "AmmoBox",
                                         "Hourglass", "DoubleDamage"}));
}

// A run continued with 10 s of double damage and a speed boost left: the icons
// count down from what was left, the weapons deal double damage for exactly
// those 10 s, and the boost speeds the player up from the start speed again.
// A pick-up lying on the floor keeps the rest of its lifetime.
TEST_F(PowerUpTest, AContinuedRunKeepsTheTimeEachEffectHadLeft) {
  const eng::Vec2 lyingAt = playerAt() + eng::Vec2{1.5f, 0};
  controller->spawnPowerUp(lyingAt.x, lyingAt.y, 5);
  place("DoubleDamage", playerAt());
  place("SpeedBoost", playerAt());
  run("wait 8");
  ASSERT_TRUE(player->isDoubleDamageActive() && player->getSpeedBoostActive());
  ASSERT_EQ(lying(), 1);
  // An effect saved with no time left (the save came between its end and the tick that ends it).
  player->powerUps.inviPotion = {true, playTimer() - 20, 15};
  const float leftOfDamage = player->powerUps.doubleDamage.remaining(playTimer());
  engine().notifyAppPause(true);

  run("menu; frames 2");
  engine().saves->put("loadSave", true);
  run("map House Normal; frames 1");
  player = PlayerScript::current();
  weapons = engine().world.findWithTag("WeaponController")->get<WeaponController>();
  icons = engine().world.first<PowerUpIcons>();
  engine().world.findWithTag("RoundManager")->get<RoundManager>()->setBossMode(true);
  const float back = playTimer();
  EXPECT_NEAR(player->powerUps.doubleDamage.remaining(back), leftOfDamage, 0.05f);
  EXPECT_TRUE(player->isDoubleDamageActive());
  EXPECT_FLOAT_EQ(weapons->doubleDamageModifier, 2) << "the weapons deal double again";
  EXPECT_FLOAT_EQ(player->motion.maxSpeed, 1.75f * 1.5f) << "boosted once, from the start speed";
  EXPECT_TRUE(player->speedBoostParticles.get()->activeSelf());
  ASSERT_TRUE(iconShown(PowerUpEffect::DoubleDamage));
  EXPECT_FALSE(iconShown(PowerUpEffect::InviPotion)) << "no countdown of no time";
  frames(2);
  EXPECT_FALSE(player->isInviPotionActive()) << "the first tick ends it";
  auto* countdown = icons->icon(PowerUpEffect::DoubleDamage)->get<PowerUpIconCountdown>();
  while (playTimer() - back < leftOfDamage / 2) frames(1);
  EXPECT_NEAR(countdown->left(), 0.5f, 0.03f) << "the icon counts down the time that was left";
  while (playTimer() - back < leftOfDamage - 0.05f) frames(1);
  EXPECT_TRUE(player->isDoubleDamageActive());
  while (playTimer() - back < leftOfDamage + 0.05f) frames(1);
  EXPECT_FALSE(player->isDoubleDamageActive());
  EXPECT_FLOAT_EQ(weapons->doubleDamageModifier, 1);
  EXPECT_FALSE(iconShown(PowerUpEffect::DoubleDamage));

  // The ammunition box lying since 8 s before the save has 22 s of its 30 left.
  std::vector<PowerUp*> restored = engine().world.each<PowerUp>().toVector();
  ASSERT_EQ(restored.size(), 1u);
  EXPECT_LT(eng::distance(restored[0]->entity().position(), lyingAt), 0.01f);
  while (playTimer() - back < 21.9f) frames(1);
  EXPECT_EQ(lying(), 1);
  while (playTimer() - back < 22.1f) frames(1);
  frames(1);
  EXPECT_EQ(lying(), 0) << "gone with the rest of its lifetime";
}

// Saved effect times are outside data: each is brought into range before use.
TEST(PlayerPowerUpsRestore, SavedTimesOutOfRangeAreBroughtBack) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float time, timer, multiplier;  // as saved
    float expectTime, expectTimer, expectMultiplier;
  };
  const float now = 100;
  for (const Case& c :
       {Case{18, 90, 1.5f, 18, 90, 1.5f}, Case{-3, 90, 1.5f, 18, 90, 1.5f}, Case{inf, 90, 1.5f, 18, 90, 1.5f},
        Case{18, 250, 1.5f, 18, now, 1.5f}, Case{18, -inf, 0, 18, now, 1.5f}, Case{18, 90, -2, 18, 90, 1.5f}}) {
    PlayerPowerUps p;
    p.doubleDamage.time = c.time;
    p.doubleDamage.timer = c.timer;
    p.speedBoostMultiplier = c.multiplier;
    p.clampRestored(now);
    EXPECT_EQ(p.doubleDamage.time, c.expectTime) << c.time;
    EXPECT_EQ(p.doubleDamage.timer, c.expectTimer) << c.timer;
    EXPECT_EQ(p.speedBoostMultiplier, c.expectMultiplier) << c.multiplier;
  }
}

}  // namespace
}  // namespace game::testing
