// Wall weapon boxes in the House: buying a weapon (refused without points, the
// one-second limit, the open time), refilling the weapon in hand, blade boxes,
// the random box group moving after its fifth purchase and coming back in a
// continued run, and boxes whose weapon name is missing or unknown.
#include <fstream>

#include "engine/app/scene_builder.h"
#include "engine/components/sprite_renderer.h"
#include "engine/components/text_label.h"
#include "engine/content/template_library.h"
#include "engine/content/tiled_map.h"
#include "engine/core/content_error.h"
#include "game/frontend/hud_counters.h"
#include "game/game_settings.h"
#include "game/shops/random_box_manager.h"
#include "game/shops/weapon_box.h"
#include "weapons/weapon_fixture.h"

namespace game::testing {
namespace {

class WeaponBoxTest : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    // No Grubbles come to push the shopper away from the boxes.
    run("set tag:RoundManager.RoundManager.bossMode true");
    // A map's first second refuses every purchase (the points check counts
    // from play-timer 0).
    run("wait 1");
  }
  /// A box of `templateName` hung so that the player stands in its area.
  WeaponBoxScript* hang(const std::string& weapon, const std::string& templateName = "WeaponBox",
                        eng::Entity* group = nullptr) {
    eng::SpawnOptions o;
    o.position = player->entity().position() - eng::Vec2{0, 0.22f};
    if (templateName == "WeaponBox") o.overrides = {{"weaponInside", weapon}};
    eng::Entity* e = engine().templates.spawn(engine().world, templateName, o);
    if (group) e->setParent(group, true);
    return e->get<WeaponBoxScript>();
  }
  /// "Use" pressed and let go: a box buys on the release.
  void pressUse() {
    run("button Use down");
    frames(1);
    run("button Use up");
    frames(1);
  }
  /// Past the box's open time and the one-second purchase limit.
  void waitOutTheBox() { run("wait 3.1"); }
  std::string label(WeaponBoxScript& box) {
    auto* text = box.doorText.get()->get<eng::TextLabel>();
    return text->isActiveAndEnabled() ? text->text : "(hidden)";
  }
  std::string floatingPicture(WeaponBoxScript& box) {
    eng::Entity* holder = box.weaponIconObject.get();
    if (!holder->activeInHierarchy()) return "(none)";
    return holder->findChild("Picture")->get<eng::SpriteRenderer>()->sprite;
  }
  bool pointerShown(WeaponBoxScript& box) { return box.pointer.get()->activeSelf(); }
  HudCounter* pointsCounter() { return engine().world.first<PointsTextScript>(); }
};

TEST_F(WeaponBoxTest, BuyingAWeaponNeedsThePointsOnceASecondAndTheBoxThenRestsOpen) {
  WeaponBoxScript* box = hang("Uzi");
  frames(3);
  EXPECT_EQ(label(*box), "Uzi\n750 points");
  EXPECT_TRUE(pointerShown(*box)) << "the player stands at it";

  player->wallet.points = 500;
  pressUse();
  EXPECT_EQ(player->wallet.points, 500) << "too poor: nothing is bought";
  EXPECT_EQ(weapons->active.weapon, "Pistol");
  EXPECT_TRUE(pointsCounter()->refusing()) << "the refusal shows on the counter, with the buzz";
  EXPECT_FALSE(box->justBought());

  player->wallet.points = 2000;
  run("wait 0.5");
  pressUse();
  EXPECT_EQ(player->wallet.points, 2000) << "within a second of the refused attempt: ignored";

  run("wait 0.6");
  pressUse();
  EXPECT_EQ(player->wallet.points, 1250);
  EXPECT_EQ(weapons->active.weapon, "Uzi");
  EXPECT_EQ(weapons->second.weapon, "Pistol") << "the weapon in hand moves to the second slot";
  EXPECT_TRUE(box->justBought());
  EXPECT_EQ(box->entity().get<eng::SpriteRenderer>()->sprite, "weaponbox_open");
  EXPECT_EQ(floatingPicture(*box), "uzi_icon");
  EXPECT_TRUE(box->glow.get()->activeSelf());
  EXPECT_EQ(label(*box), "(hidden)");

  run("wait 1.5");
  pressUse();
  EXPECT_EQ(player->wallet.points, 1250) << "the open box ignores presses";

  run("wait 1.6");
  EXPECT_EQ(floatingPicture(*box), "(none)") << "the icon has floated away";
  EXPECT_FALSE(box->justBought());
  EXPECT_EQ(box->entity().get<eng::SpriteRenderer>()->sprite, "weaponbox_closed");
  EXPECT_FALSE(box->glow.get()->activeSelf());
  EXPECT_EQ(label(*box), "Ammo for Uzi\n300 points") << "closed again, it offers what a press buys now";
}

TEST_F(WeaponBoxTest, TheBoxOfTheWeaponInHandRefillsItAndDrawsItAgain) {
  ready("Shotgun");
  WeaponBoxScript* box = hang("Shotgun");
  frames(3);
  EXPECT_EQ(label(*box), "Ammo for Shotgun\n800 points");
  weapons->setBullets(2, 10);
  player->wallet.points = 1000;
  pressUse();
  EXPECT_EQ(player->wallet.points, 200);
  EXPECT_EQ(weapons->active.weapon, "Shotgun");
  EXPECT_EQ(weapons->active.magazine, 6);
  EXPECT_EQ(weapons->active.reserve, 64);
  EXPECT_TRUE(weapons->drawing()) << "the refilled weapon is drawn again";
  EXPECT_EQ(weapons->second.weapon, "Pistol") << "a refill takes no slot";
  EXPECT_EQ(floatingPicture(*box), "ammo_icon");
}

TEST_F(WeaponBoxTest, TheKatanaBoxHasNothingForAPlayerHoldingTheKatana) {
  ready("Katana");
  WeaponBoxScript* box = hang("Katana");
  frames(3);
  EXPECT_EQ(label(*box), "(hidden)");
  EXPECT_FALSE(pointerShown(*box));
  player->wallet.points = 5000;
  pressUse();
  EXPECT_EQ(player->wallet.points, 5000);
  EXPECT_FALSE(box->justBought());
}

TEST_F(WeaponBoxTest, BuyingTheWeaponCarriedPutsASecondCopyInHand) {
  ready("Rifle");  // Pistol carried, Rifle in hand
  WeaponBoxScript* box = hang("Pistol");
  frames(3);
  player->wallet.points = 600;
  pressUse();
  EXPECT_EQ(player->wallet.points, 100);
  EXPECT_EQ(weapons->active.weapon, "Pistol");
  EXPECT_EQ(weapons->second.weapon, "Pistol");
  EXPECT_TRUE(box->justBought());
}

// On a phone there is no key: the on-screen interact button buys the same way.
TEST_F(WeaponBoxTest, TheOnScreenInteractButtonBuysToo) {
  hang("Rifle");
  frames(3);
  player->wallet.points = 1000;
  run("call Player.PlayerScript.interactTouchButton");
  frames(1);
  EXPECT_EQ(weapons->active.weapon, "Rifle");
  EXPECT_EQ(player->wallet.points, 0);
}

// Three random boxes, one switched on; five draws at it move the random box
// to one of the other two, the counter starting again there.
TEST_F(WeaponBoxTest, TheRandomBoxMovesAfterItsFifthPurchase) {
  eng::SpawnOptions at;
  at.position = player->entity().position();
  eng::Entity* group = engine().templates.spawn(engine().world, "RandomBoxManager", at);
  WeaponBoxScript* boxes[] = {hang("", "RandomBox", group), hang("", "RandomBox", group), hang("", "RandomBox", group)};
  frames(3);
  auto* manager = group->get<RandomBoxManager>();
  ASSERT_EQ(manager->boxCount(), 3);
  EXPECT_TRUE(boxes[0]->turnedOn);
  EXPECT_FALSE(boxes[1]->turnedOn || boxes[2]->turnedOn);
  EXPECT_EQ(label(*boxes[0]), "Random\n1250 points");

  player->wallet.points = 10000;
  std::string drawnBefore;
  for (int purchase = 1; purchase <= 5; ++purchase) {
    pressUse();
    ASSERT_EQ(player->wallet.points, 10000 - 1250 * purchase) << "purchase " << purchase;
    EXPECT_EQ(weapons->active.weapon, boxes[0]->randomWeaponName) << "the draw is in hand";
    EXPECT_NE(floatingPicture(*boxes[0]), "ammo_icon") << "a random box never sells ammunition";
    if (purchase < 5) {
      EXPECT_EQ(boxes[0]->randomBought, purchase);
      EXPECT_EQ(engine().saves->getInt("randomBought", -1), purchase);
      EXPECT_TRUE(boxes[0]->turnedOn);
    }
    waitOutTheBox();
  }
  EXPECT_FALSE(boxes[0]->turnedOn) << "the fifth purchase moved the random box";
  EXPECT_EQ(boxes[0]->randomBought, 0);
  EXPECT_EQ(engine().saves->getInt("randomBought", -1), 0);
  const int now = manager->activatedRandomBox;
  ASSERT_TRUE(now == 1 || now == 2);
  EXPECT_TRUE(boxes[now]->turnedOn);
  EXPECT_FALSE(boxes[3 - now]->turnedOn);
  EXPECT_EQ(engine().saves->getInt("activatedRandomBox", -1), now);
  EXPECT_EQ(label(*boxes[now]), "Random\n1250 points") << "the player stands at the new one too";
  EXPECT_EQ(label(*boxes[0]), "(hidden)");

  // The box that went dark sells nothing; the new one does.
  const int before = player->wallet.points;
  for (WeaponBoxScript* b : boxes) b->setInRange(false);
  boxes[0]->setInRange(true);
  frames(1);
  pressUse();
  EXPECT_EQ(player->wallet.points, before) << "a switched-off box sells nothing";
  boxes[now]->setInRange(true);
  frames(1);
  pressUse();
  EXPECT_EQ(player->wallet.points, before - 1250);
  EXPECT_EQ(boxes[now]->randomBought, 1);
}

TEST_F(WeaponBoxTest, TheOnlyRandomBoxOfItsGroupStaysOnAfterItsFifthPurchase) {
  eng::SpawnOptions at;
  at.position = player->entity().position();
  eng::Entity* group = engine().templates.spawn(engine().world, "RandomBoxManager", at);
  WeaponBoxScript* box = hang("", "RandomBox", group);
  frames(3);
  player->wallet.points = 10000;
  for (int purchase = 1; purchase <= 5; ++purchase) {
    pressUse();
    waitOutTheBox();
  }
  EXPECT_EQ(player->wallet.points, 10000 - 5 * 1250);
  EXPECT_TRUE(box->turnedOn);
  EXPECT_EQ(box->randomBought, 0);
}

// A continued run finds the random box where it was, with its purchases so
// far; a saved place outside the group keeps the map's choice.
TEST_F(WeaponBoxTest, AContinuedRunPutsTheRandomBoxBackWhereItWas) {
  struct Case {
    int savedIndex, savedBought;
    int on, bought;
  } cases[] = {{2, 3, 2, 3}, {1, 9, 1, 4}, {7, 3, 0, 0}, {-1, 2, 0, 0}};
  for (const Case& c : cases) {
    auto& store = *engine().saves;
    store.put("randomBoxSet", true);
    store.put("activatedRandomBox", c.savedIndex);
    store.put("randomBought", c.savedBought);
    eng::SpawnOptions at;
    at.position = player->entity().position();
    eng::Entity* group = engine().templates.spawn(engine().world, "RandomBoxManager", at);
    WeaponBoxScript* boxes[] = {hang("", "RandomBox", group), hang("", "RandomBox", group),
                                hang("", "RandomBox", group)};
    frames(2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(boxes[i]->turnedOn, i == c.on) << "saved " << c.savedIndex << ", box " << i;
    EXPECT_EQ(boxes[c.on]->randomBought, c.bought) << "saved " << c.savedIndex << " with " << c.savedBought;
    EXPECT_TRUE(store.getBool("randomBoxSet", false));
    engine().world.destroy(group);
    frames(1);
  }
}

// The House's own group: the foyer's box is the random box at the start; once
// it has moved, a continued run finds it where it went, with its draws so far.
TEST_F(WeaponBoxTest, TheHouseRandomBoxIsWhereItWentInAContinuedRun) {
  auto* manager = engine().world.find("Random Boxes")->get<RandomBoxManager>();
  ASSERT_GE(manager->boxCount(), 3);
  auto boxAt = [&](int i) { return manager->randomBoxes[static_cast<std::size_t>(i)].get()->get<WeaponBoxScript>(); };
  EXPECT_EQ(boxAt(0)->entity().name(), "Random Box Foyer");
  EXPECT_EQ(manager->activeBox(), boxAt(0));
  auto standAt = [&](WeaponBoxScript& box) {
    player->entity().setPosition(box.entity().position() + box.entity().up() * 0.22f);
    frames(3);
  };
  player->wallet.points = 20000;
  standAt(*boxAt(0));
  for (int purchase = 1; purchase <= 5; ++purchase) {
    pressUse();
    waitOutTheBox();
  }
  const int moved = manager->activatedRandomBox;
  ASSERT_NE(moved, 0);
  standAt(*boxAt(moved));
  pressUse();
  waitOutTheBox();
  pressUse();
  ASSERT_EQ(boxAt(moved)->randomBought, 2);
  EXPECT_EQ(player->wallet.points, 20000 - 7 * 1250);

  engine().notifyAppPause(true);
  run("menu; frames 2");
  engine().saves->put("loadSave", true);
  run("map House Normal; frames 2");
  manager = engine().world.find("Random Boxes")->get<RandomBoxManager>();
  EXPECT_EQ(manager->activatedRandomBox, moved);
  for (int i = 0; i < manager->boxCount(); ++i) EXPECT_EQ(boxAt(i)->turnedOn, i == moved) << "box " << i;
  EXPECT_EQ(boxAt(moved)->randomBought, 2) << "three more draws there move it again";
}

// A box that names no weapon, or one the catalogue does not hold, stops the
// load naming the box, with the spellings to choose from.
TEST_F(WeaponBoxTest, ABoxWithoutAKnownWeaponStopsTheLoadNamingIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "needs weaponInside"},
      {"Sawed-Off", "did you mean \"Sawed Off\""},
      {"Spoon", "no weapon \"Spoon\""},
  };
  const auto map = dataDir_ / "boxes.tmj";
  for (const auto& [weapon, message] : cases) {
    std::ofstream(map) << R"({"orientation":"orthogonal","width":1,"height":1,"tilewidth":32,"tileheight":32,)"
                       << R"("tilesets":[],"layers":[{"type":"objectgroup","name":"o","objects":[)"
                       << R"({"id":4,"name":"Hall Box","type":"WeaponBox","x":0,"y":0,"properties":[)"
                       << R"({"name":"weaponInside","type":"string","value":")" << weapon << R"("}]}]}]})";
    try {
      eng::buildMapScene(engine().world, engine().templates,
                         std::make_shared<const eng::MapData>(eng::loadTiledMap(map)),
                         game::gameSettings().tileObjectLayer);
      ADD_FAILURE() << "no error for \"" << weapon << "\"";
    } catch (const eng::ContentError& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find("Hall Box"), std::string::npos) << m;
      EXPECT_NE(m.find(message), std::string::npos) << m;
    }
  }
  // Prices of its own must be whole points, not debts.
  eng::SpawnOptions o;
  o.overrides = {{"weaponInside", "Uzi"}, {"useCustomCost", true}, {"pointCost", -5}};
  EXPECT_THROW(engine().templates.spawn(engine().world, "WeaponBox", o), eng::ContentError);
}

TEST_F(WeaponBoxTest, ABoxOfItsOwnPricesKeepsThemButNotItsKind) {
  eng::SpawnOptions o;
  o.position = player->entity().position() - eng::Vec2{0, 0.22f};
  o.overrides = {{"weaponInside", "Katana"}, {"useCustomCost", true}, {"pointCost", 99}, {"ammoCost", 5}};
  auto* box = engine().templates.spawn(engine().world, "WeaponBox", o)->get<WeaponBoxScript>();
  frames(3);
  EXPECT_EQ(box->pointCost, 99);
  EXPECT_TRUE(box->meleeWeapon) << "a katana box is a blade box whatever it asks";
  EXPECT_EQ(label(*box), "Katana\n99 points");
}

}  // namespace
}  // namespace game::testing
