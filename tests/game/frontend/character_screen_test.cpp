// The menu's character screen and experience bar: spending and taking back
// skill points, what the buttons offer, the keyboard focus when a button
// hides, the allocation written on leaving and taken up by the next map, and
// player files whose numbers are out of range.
#include "game/frontend/character/character_screen.h"

#include <string>

#include "engine/app/engine.h"
#include "engine/ui/ui_widgets.h"
#include "game/frontend/character/xp_bars.h"
#include "game/frontend/main_menu/main_menu_script.h"
#include "game/player/player_script.h"
#include "game/weapons/weapon_catalogue.h"
#include "game/weapons/weapon_controller.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

// The tests write this player file before the screen opens and read it back after it closes, so
// both sides must name the same file.
constexpr const char* kPlayerData = "PlayerData.es3";

class CharacterScreenTest : public GameFixture {
 protected:
  // The base set-up goes first because run() needs its engine. The two frames let the menu start
  // before a test reaches into it.
  void SetUp() override {
    GameFixture::SetUp();
    run("frames 2");
  }
  // Looked up afresh on each call, since loading a map or the menu again replaces the scene. Call
  // it only while the menu is loaded.
  MainMenuScript& menu() { return *engine().world.first<MainMenuScript>(); }
  /// The screen, shown or not, among the menu's screens.
  eng::Entity& screenEntity() {
    for (const eng::EntityRef& s : menu().screens)
      if (s.get() && s.get()->name() == "Character") return *s.get();
    // ADD_FAILURE records the failure but does not leave the function, and a reference has to be
    // returned, so another menu entity is handed back.
    ADD_FAILURE() << "the menu has no character screen";
    return *menu().generalButton.get();
  }
  CharacterScreen& screen() { return *screenEntity().get<CharacterScreen>(); }
  // Goes through the general screen's own button, so that screen must be showing. A failed
  // ASSERT_TRUE leaves only this helper; the calling test carries on.
  void open() {
    menu().generalButton.get()->findChild("Character Button")->get<eng::UIButton>()->submit();
    run("frames 1");
    ASSERT_TRUE(screenEntity().activeInHierarchy());
  }
  // Down and up both come before the frames run, so this is a press shorter than one frame.
  void tap(const std::string& key) { run("key " + key + " down; key " + key + " up; frames 2"); }
  // The default of -1 tells a key that was never written from a stored 0.
  int saved(const char* key) { return engine().saves->getInt(key, kPlayerData, -1); }
  static bool shown(const eng::EntityRef& e) { return e.get()->activeInHierarchy(); }
  static std::string textOf(const eng::EntityRef& e) { return e.get()->get<eng::UIText>()->text; }
  /// Which of the four increase and four decrease buttons show, as "++++" / "-..." (a dot: hidden).
  std::string increases() {
    // The places stand for damage, point gain, speed and luck, in that order; decreases() uses the
    // same order, so "..-." there means that only speed can be taken back.
    CharacterScreen& s = screen();
    std::string out;
    for (const eng::EntityRef* b :
         {&s.btnIncreaseDamage, &s.btnIncreasePointGain, &s.btnIncreaseSpeed, &s.btnIncreaseLuck})
      out += shown(*b) ? '+' : '.';
    return out;
  }
  std::string decreases() {
    CharacterScreen& s = screen();
    std::string out;
    for (const eng::EntityRef* b :
         {&s.btnDecreaseDamage, &s.btnDecreasePointGain, &s.btnDecreaseSpeed, &s.btnDecreaseLuck})
      out += shown(*b) ? '-' : '.';
    return out;
  }
};

TEST_F(CharacterScreenTest, TwoPointsSpentHideTheIncreasesAndOnlyThisVisitsPointsComeBack) {
  // The points are stored before open(), because the screen takes them from the file when it is
  // shown.
  engine().saves->put("playerSkillPoints", 2, kPlayerData);
  open();
  CharacterScreen& s = screen();
  EXPECT_EQ(increases(), "++++");
  EXPECT_EQ(decreases(), "....");
  EXPECT_EQ(textOf(s.skillPointsText), "Available skillpoints: 2");

  s.IncreaseDamagePoints();
  s.IncreaseDamagePoints();
  // All four increases hide, not just the damage one: they depend on the shared unspent points,
  // now 2 - 2 = 0.
  EXPECT_EQ(increases(), "....");
  EXPECT_EQ(decreases(), "-...");
  EXPECT_EQ(textOf(s.txtDamagePoints), "Damage: 2");
  EXPECT_EQ(textOf(s.skillPointsText), "Available skillpoints: 0");
  s.IncreaseLuckPoints();  // a press that reaches the hidden button anyway
  EXPECT_EQ(textOf(s.txtLuck), "Luck: 0") << "no point is spent that is not there";
  EXPECT_EQ(s.skillPoints, 0);

  // Damage goes from 2 to 1 and the unspent points from 0 to 1. The increases return, and the
  // decrease stays because one point of this visit is still in damage.
  s.DecreaseDamagePoints();
  EXPECT_EQ(increases(), "++++");
  EXPECT_EQ(decreases(), "-...");
  EXPECT_EQ(textOf(s.txtDamagePoints), "Damage: 1");

  // Leaving the screen is what writes the file, so the saved numbers are checked only after this
  // key.
  tap("Escape");
  EXPECT_FALSE(screenEntity().activeInHierarchy());
  EXPECT_EQ(saved("playerDamagePoints"), 1) << "written on leaving";
  EXPECT_EQ(saved("playerSkillPoints"), 1);

  open();
  EXPECT_EQ(increases(), "++++");
  EXPECT_EQ(decreases(), "....") << "points confirmed in an earlier visit stay spent";
  EXPECT_EQ(textOf(s.txtDamagePoints), "Damage: 1");
  // Called directly although its button is hidden: the method itself must refuse to go below the
  // damage the visit began with.
  s.DecreaseDamagePoints();
  EXPECT_EQ(s.damagePoints, 1);
  EXPECT_EQ(s.skillPoints, 1);
  // Spends the one point left. Speed now stands above its value at the start of the visit and
  // damage does not, so only the speed decrease shows.
  s.IncreaseSpeedPoints();
  EXPECT_EQ(textOf(s.txtSpeedPoint), "Speed: 1");
  EXPECT_EQ(decreases(), "..-.");
}

TEST_F(CharacterScreenTest, TheFocusStaysOnItsSkillWhenItsButtonHides) {
  engine().saves->put("playerSkillPoints", 3, kPlayerData);
  open();
  CharacterScreen& s = screen();
  // Leaves a second decrease button showing, so that a focus handed to the wrong skill would be
  // noticed below.
  s.IncreaseDamagePoints();
  s.btnIncreaseLuck.get()->get<eng::UIButton>()->select();
  // One of the three points went to damage; these two presses put the other two into luck.
  tap("Return");
  tap("Return");  // the last point: the luck "+" hides
  ASSERT_EQ(s.skillPoints, 0);
  EXPECT_TRUE(s.btnDecreaseLuck.get()->get<eng::UIButton>()->focused());
  tap("Return");
  EXPECT_EQ(s.luckPoints, 1) << "the next press takes back luck";
  EXPECT_EQ(s.damagePoints, 1) << "not the damage spent before";
  // Luck goes from 1 to 0, its value when the screen opened. Unspent points are there again, so
  // the increase is visible and can take the focus.
  tap("Return");  // luck back where it was: its "-" hides
  EXPECT_EQ(s.luckPoints, 0);
  EXPECT_TRUE(s.btnIncreaseLuck.get()->get<eng::UIButton>()->focused()) << "the focus goes back to its \"+\"";
}

TEST_F(CharacterScreenTest, TheAllocationLeftOnTheScreenCountsInTheNextMap) {
  // The loops below spend 10 + 5 + 4 + 3 = 22 of these, which leaves the 1 that the player must
  // have in the map.
  engine().saves->put("playerSkillPoints", 23, kPlayerData);
  open();
  CharacterScreen& s = screen();
  for (int i = 0; i < 10; ++i) s.IncreasePointGainPoints();
  for (int i = 0; i < 5; ++i) s.IncreaseDamagePoints();
  for (int i = 0; i < 4; ++i) s.IncreaseSpeedPoints();
  for (int i = 0; i < 3; ++i) s.IncreaseLuckPoints();
  tap("Escape");

  run("map House Normal; frames 2");
  PlayerScript& p = *PlayerScript::current();
  EXPECT_EQ(p.skillPoints, 1);
  EXPECT_FLOAT_EQ(p.critChance, 8);
  // Only the difference is compared, so the points a game starts with do not matter.
  const int before = p.getPoints();
  p.addPoints(25);
  EXPECT_EQ(p.getPoints() - before, 50) << "ten point-gain points double every award";
  const WeaponDefinition& pistol = *findWeapon("Pistol");
  auto& weapons = *engine().world.first<WeaponController>();
  // Five damage points add 0.5, which is 0.1 each. Comparing with the catalogue's pistol keeps the
  // test valid when the pistol's own numbers change.
  EXPECT_FLOAT_EQ(weapons.core.attackDamage, pistol.core.attackDamage + 0.5f);
  // Four speed points together shorten the reload by 6 percent: 2 seconds would become 1.88.
  EXPECT_FLOAT_EQ(weapons.core.reloadTime, pistol.core.reloadTime * 0.94f);

  // Back in the menu the map's save kept what was spent.
  run("menu; frames 2");
  EXPECT_EQ(saved("playerSkillPoints"), 1);
  EXPECT_EQ(saved("playerPointGainPoints"), 10);
}

// In a map the save writes the numbers the player holds, so a screen that wrote only the file
// would have its result overwritten.
TEST_F(CharacterScreenTest, ShownInAMapItsResultReachesThePlayerSoTheMapsSaveKeepsIt) {
  engine().saves->put("playerSkillPoints", 3, kPlayerData);
  run("map House Normal; frames 2");
  // The test gives this screen no buttons or texts, so spending and leaving must also work without
  // them.
  eng::Entity* holder = engine().world.create("Character Screen In A Map");
  auto* s = holder->add<CharacterScreen>();
  run("frames 1");
  ASSERT_EQ(s->skillPoints, 3);
  s->IncreaseDamagePoints();
  s->IncreaseDamagePoints();
  // Hiding the entity counts as leaving the screen, which hands 3 - 2 = 1 unspent point and 2
  // damage points to the player.
  holder->setActive(false);
  PlayerScript& p = *PlayerScript::current();
  EXPECT_EQ(p.skillPoints, 1);
  EXPECT_EQ(p.damagePoints, 2);
  run("call GameManager.GameManager.savePlayerData");
  EXPECT_EQ(saved("playerSkillPoints"), 1) << "the map's save does not give the spent points back";
  EXPECT_EQ(saved("playerDamagePoints"), 2);
}

TEST_F(CharacterScreenTest, TheMenuBarAndTheScreenReadOutOfRangeNumbersInRange) {
  struct Case {
    const char* what;
    // JSON values let a row hold a number, a text or null; null means that the key is not written
    // at all.
    nlohmann::json level, xp, skillPoints;
    std::string levelText, xpText;
    float fill;
    int points;  // unspent points the screen offers
  };
  // The expected texts follow from 500 XP per level: level 3 needs 1500, so 750 fills half, and
  // level 50 needs 25000, so 10 fills 0.0004. Levels are held to 1 to 50, and unspent points to
  // 49, one for each level gained after the first.
  const Case cases[] = {
      {"in range", 3, 750, 2, "Lvl 3", "750/1500", 0.5f, 2},
      {"a first launch", nullptr, nullptr, nullptr, "Lvl 1", "0/500", 0, 0},
      {"level 0 would divide by nothing", 0, 100, 0, "Lvl 1", "100/500", 0.2f, 0},
      {"beyond the top level, still shown", 99, 10, 0, "Lvl 50", "10/25000", 0.0004f, 0},
      {"negative numbers", -4, -40, -3, "Lvl 1", "0/500", 0, 0},
      {"more points than fifty levels give", 50, 0, 500, "Lvl 50", "0/25000", 0, 49},
      {"words for numbers", "ten", "lots", "some", "Lvl 1", "0/500", 0, 0},
  };
  auto& saves = *engine().saves;
  for (const Case& c : cases) {
    // Without this a null row would still see the numbers of the row before, which leaving the
    // screen has also written back.
    saves.deleteFile(kPlayerData);
    // Keeps the type of the value, so "ten" is stored as a text under a key that is read as a
    // number. Null matches neither branch.
    auto put = [&](const char* key, const nlohmann::json& v) {
      if (v.is_number_integer()) saves.put(key, v.get<int>(), kPlayerData);
      else if (v.is_string()) saves.put(key, v.get<std::string>(), kPlayerData);
    };
    put("playerLvl", c.level);
    put("playerXp", c.xp);
    put("playerSkillPoints", c.skillPoints);
    // Loads the menu again so that the bar reads the new file; for the same reason the bar is
    // looked up inside the loop.
    run("menu; frames 2");
    auto& bar = *engine().world.first<MainMenu_XPBar>();
    EXPECT_TRUE(bar.xpBar.get()->activeInHierarchy()) << c.what;
    EXPECT_EQ(textOf(bar.txtPlayerLevel), c.levelText) << c.what;
    EXPECT_EQ(textOf(bar.xpText), c.xpText) << c.what;
    EXPECT_NEAR(bar.xpBarFillObj.get()->get<eng::UIImage>()->fillAmount, c.fill, 1e-6f) << c.what;
    open();
    EXPECT_EQ(screen().skillPoints, c.points) << c.what;
    EXPECT_EQ(increases(), c.points > 0 ? "++++" : "....") << c.what;
    tap("Escape");
  }
}

}  // namespace
}  // namespace game::testing
