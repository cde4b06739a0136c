// A new player's first two games, from an empty data folder to continuing a
// saved run after a restart, driven through the menus as a player would: the
// keyboard for part of the way, a gamepad for part and touch for part.
#include <stdexcept>
#include <string>

#include "engine/app/engine.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_widgets.h"
#include "game/enemies/grubble.h"
#include "game/flow/game_manager.h"
#include "game/frontend/character/character_screen.h"
#include "game/frontend/character/xp_bars.h"
#include "game/frontend/controls/binding_button.h"
#include "game/frontend/game_over_screen.h"
#include "game/frontend/main_menu/main_menu_difficulty.h"
#include "game/frontend/main_menu/main_menu_map.h"
#include "game/frontend/main_menu/main_menu_script.h"
#include "game/frontend/pause_screen.h"
#include "game/player/player_script.h"
#include "game/records/achievement_hud.h"
#include "game/records/statistics_manager.h"
#include "game/weapons/weapon_catalogue.h"
#include "game/weapons/weapon_controller.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

constexpr const char* kPlayerData = "PlayerData.es3";

class FirstGamesTest : public GameFixture {
 protected:
  MainMenuScript& menu() { return *engine().world.first<MainMenuScript>(); }
  /// The entity of that name; a missing one fails the test (a renamed entity, not a crash).
  eng::Entity& find(const std::string& name) { return must(engine().world.find(name), name); }
  static eng::Entity& child(const eng::EntityRef& parent, const std::string& name) {
    return must(parent.get() ? parent.get()->findChild(name) : nullptr, name);
  }
  static eng::Entity& must(eng::Entity* e, const std::string& name) {
    if (!e) throw std::runtime_error("no entity \"" + name + "\"");
    return *e;
  }
  static bool shown(const eng::EntityRef& e) { return e.get() && e.get()->activeInHierarchy(); }
  static std::string textOf(const eng::Entity* e) { return e->get<eng::UIText>()->text; }
  static std::string textOf(const eng::EntityRef& e) { return textOf(e.get()); }
  std::string focused() {
    eng::UISelectable* f = eng::UISystem::current()->focus();
    return f ? f->entity().parent()->name() + "/" + f->entity().name() : "nothing";
  }

  /// A key pressed and let go between two frames.
  void key(const std::string& name) { run("key " + name + " down; key " + name + " up; frames 2"); }
  /// A gamepad button pressed for a frame.
  void pad(const std::string& name) {
    run("gamepad button " + name + " down; frames 1; gamepad button " + name + " up; frames 1");
  }
  /// A finger on the middle of `target` that lifts before the next frame.
  void tap(eng::Entity& target) {
    const eng::Rect r = target.get<eng::UIRect>()->screenRect();
    const eng::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    engine().input.touchDown(4, at);
    engine().input.touchUp(4, at);
    run("frames 2");
  }
  /// The fade to black before a map loads, and the load.
  void waitForMap(const char* scene) {
    run("frames 40");
    ASSERT_EQ(engine().world.sceneName(), scene);
  }
  /// The Grubbles out in the House, each killed by a hit far above its health.
  int killTheGrubblesOut() {
    int kills = 0;
    for (eng::Entity* e : engine().world.findAllWithTag("Enemy")) {
      auto* grub = e->get<Grubble>();
      if (!grub || !grub->alive || !e->activeInHierarchy()) continue;
      grub->takeDamage(1000, e->position());
      ++kills;
    }
    run("frames 1");
    return kills;
  }
  /// The player's last heart goes.
  void die() {
    PlayerScript& p = *PlayerScript::current();
    p.vitals.protectionTime = 1.5f;
    p.vitals.hp = 1;
    p.vitals.hitTimer = -10;
    p.motion.stairsTimer = -10;
    p.takeDamage();
    run("frames 1");
  }
};

TEST_F(FirstGamesTest, ANewPlayersFirstGamesFromTheLobbyToContinuingAfterARestart) {
  // A first launch: level 1, nothing saved, so play leads straight to the lobby.
  run("frames 2");
  auto& xpBar = *engine().world.first<MainMenu_XPBar>();
  EXPECT_EQ(textOf(xpBar.txtPlayerLevel), "Lvl 1");
  EXPECT_EQ(textOf(xpBar.xpText), "0/500");
  key("Return");  // Enter with nothing focused presses the first button, play.
  ASSERT_TRUE(shown(menu().singlePlayerLobby));
  EXPECT_FALSE(shown(menu().loadScreen)) << "no run to continue yet";

  // In the lobby, with the gamepad: the next map is not built and says so.
  auto& maps = *menu().mapScript1.get()->get<MainMenu_Map>();
  auto& difficulties = *menu().diffScript1.get()->get<MainMenu_Difficulty>();
  pad("dpup");  // the focus comes in on start
  pad("dpup");
  ASSERT_EQ(focused(), "Map Selector/Right");
  pad("a");
  EXPECT_EQ(maps.mapName, "Lab");
  EXPECT_NE(textOf(menu().lobbyMessage).find("Lab"), std::string::npos) << textOf(menu().lobbyMessage);
  EXPECT_FALSE(menu().startButton.get()->get<eng::UIButton>()->interactable);
  pad("dpdown");
  pad("dpdown");
  EXPECT_EQ(focused(), "Lobby/Back") << "the grey start takes no focus";
  tap(*menu().startButton.get());  // a finger on it all the same
  run("frames 40");
  EXPECT_EQ(engine().world.sceneName(), "MainMenu") << "an unbuilt map does not start";

  // Back to the House, on Hard, and start.
  pad("dpup");
  ASSERT_EQ(focused(), "Map Selector/Left");
  pad("a");
  EXPECT_EQ(maps.mapName, "House");
  EXPECT_EQ(textOf(menu().lobbyMessage), "");
  EXPECT_EQ(focused(), "Map Selector/Right") << "the arrow that hid handed the focus on";
  pad("dpright");
  pad("dpright");
  ASSERT_EQ(focused(), "Difficulty Selector/Right");
  pad("a");
  EXPECT_EQ(difficulties.difficulty, "Hard");
  pad("dpdown");
  ASSERT_EQ(focused(), "Lobby/Start Button");
  pad("a");
  waitForMap("House");
  EXPECT_EQ(GameManager::Instance()->difficulty, "Hard");

  // The first round: its Grubbles come out and die; a level is earned.
  PlayerScript& player = *PlayerScript::current();
  player.vitals.protectionTime = 1e9f;  // nothing bites while the Grubbles gather
  int kills = 0;
  for (int second = 0; second < 60 && kills < 3; ++second) {
    run("wait 1");
    kills += killTheGrubblesOut();
  }
  ASSERT_GE(kills, 3) << "the round's Grubbles came out";
  EXPECT_EQ(StatisticsManager::statsManager->grubKilled, kills);
  const int points = player.getPoints();
  EXPECT_GT(points, 500) << "the kills paid";
  player.addXp(500);
  EXPECT_EQ(player.level, 2);
  EXPECT_EQ(player.skillPoints, 1);

  // The last heart: the summary, the first place of the House's Hard table,
  // and the first achievement's banner over the game-over screen.
  die();
  GameOverScreen& gameOver = *player.gameOverScreen.get()->get<GameOverScreen>();
  ASSERT_TRUE(gameOver.isOpen());
  auto summary = [&](const char* row) { return textOf(gameOver.thisRoundObj->findChild(row)->children().back()); };
  EXPECT_EQ(summary("Kills"), std::to_string(kills));
  EXPECT_EQ(summary("Points"), std::to_string(points));
  EXPECT_TRUE(gameOver.newRecord->activeSelf());
  EXPECT_EQ(textOf(gameOver.newRecord), "New record!");
  eng::Entity& first = *gameOver.statObjList[0].get();
  EXPECT_EQ(textOf(first.findChild("Round")), "1");
  EXPECT_EQ(textOf(first.findChild("Kills")), std::to_string(kills));
  EXPECT_EQ(textOf(first.findChild("Points")), std::to_string(points));
  EXPECT_LT(first.findChild("Kills")->get<eng::UIText>()->color.b, 0.1f) << "this game's row in yellow";
  auto& banner = *engine().world.first<AchievementHUD>();
  EXPECT_TRUE(banner.showing());
  EXPECT_EQ(textOf(banner.txtName), "Achievement unlocked: Only The Beginning");
  EXPECT_TRUE(engine().saves->getBool("onlyTheBeginning", kPlayerData, false));

  // The gamepad leaves for the menu: the second button.
  run("wait 1");
  pad("dpdown");
  EXPECT_EQ(focused(), "Panel/Retry") << "the focus comes in on the first button";
  pad("dpright");
  ASSERT_EQ(focused(), "Panel/Main Menu");
  pad("a");
  run("frames 2");
  ASSERT_EQ(engine().world.sceneName(), "MainMenu");
  EXPECT_EQ(textOf(engine().world.first<MainMenu_XPBar>()->txtPlayerLevel), "Lvl 2");

  // Touch: the character screen spends the point on damage.
  tap(child(menu().generalButton, "Character Button"));
  auto& character = *find("Character").get<CharacterScreen>();
  ASSERT_TRUE(character.entity().activeInHierarchy());
  EXPECT_EQ(textOf(character.skillPointsText), "Available skillpoints: 1");
  tap(*character.btnIncreaseDamage.get());
  EXPECT_EQ(textOf(character.txtDamagePoints), "Damage: 1");
  tap(must(character.entity().findChild("Back"), "Back"));
  EXPECT_TRUE(shown(menu().generalButton));
  EXPECT_EQ(engine().saves->getInt("playerDamagePoints", kPlayerData, -1), 1) << "written on leaving";
  EXPECT_EQ(engine().saves->getInt("playerSkillPoints", kPlayerData, -1), 0);

  // The settings through their buttons: auto-aim off, then Reload on T.
  child(menu().generalButton, "Settings Button").get<eng::UIButton>()->submit();
  run("frames 1");
  ASSERT_TRUE(shown(menu().settingsScreen));
  tap(find("Auto Aim Toggle"));
  EXPECT_EQ(engine().preferences->getString("UseAutoAim", ""), "Disabled");
  child(menu().settingsScreen, "Controls Button").get<eng::UIButton>()->submit();
  run("frames 1");
  find("Reload Keyboard").get<eng::UIButton>()->select();
  key("Return");
  key("t");
  EXPECT_EQ(find("Reload Keyboard").get<BindingButton>()->label.get()->get<eng::UIText>()->text, "T");
  key("Escape");
  EXPECT_TRUE(shown(menu().settingsScreen)) << "back to the settings";
  key("Escape");
  EXPECT_TRUE(shown(menu().generalButton));

  // The second game, with the keyboard: the game over took the first run
  // away, so play leads to the lobby again.
  key("Return");
  ASSERT_TRUE(shown(menu().singlePlayerLobby));
  key("Return");
  waitForMap("House");
  EXPECT_EQ(GameManager::Instance()->difficulty, "Normal") << "the lobby opens on Normal";
  const WeaponDefinition& pistol = *findWeapon("Pistol");
  EXPECT_FLOAT_EQ(engine().world.first<WeaponController>()->core.attackDamage, pistol.core.attackDamage + 0.1f)
      << "the point spent counts from this game";
  run("wait 3");
  const int round = GameManager::Instance()->round;

  // Escape pauses; the quit panel and its quit button save the run.
  key("Escape");
  auto& pauseScreen = *PlayerScript::current()->pauseScreen.get()->get<PauseScreen>();
  ASSERT_TRUE(pauseScreen.isOpen());
  key("Down");  // the focus comes in on resume
  key("Down");
  key("Down");
  ASSERT_EQ(focused(), "Main Panel/Quit Button");
  key("Return");
  key("Return");
  run("frames 40");
  ASSERT_EQ(engine().world.sceneName(), "MainMenu");
  EXPECT_TRUE(engine().saves->getBool("activeSave", false));
  run("quit");

  // The next launch offers the run and the gamepad continues it.
  restart();
  run("frames 2");
  EXPECT_EQ(textOf(engine().world.first<MainMenu_XPBar>()->txtPlayerLevel), "Lvl 2");
  pad("a");
  ASSERT_TRUE(shown(menu().loadScreen));
  EXPECT_EQ(textOf(&find("Question")),
            "Load from save file? \nMap: House. Difficulty: Normal. Round: " + std::to_string(round) + ".");
  pad("a");
  waitForMap("House");
  EXPECT_EQ(GameManager::Instance()->difficulty, "Normal");
  EXPECT_EQ(GameManager::Instance()->round, round);
  EXPECT_FALSE(engine().saves->getBool("loadSave", true)) << "the map took the run up";

  // The settings came along: T reloads, and auto-aim stays off.
  auto& weapons = *engine().world.first<WeaponController>();
  while (weapons.equippingWeapon) run("frames 1");
  weapons.setBullets(5, 90);
  run("key t down; frames 2; key t up; frames 1");
  EXPECT_TRUE(weapons.reloading) << "T reloads";
  EXPECT_EQ(engine().preferences->getString("UseAutoAim", ""), "Disabled");
}

}  // namespace
}  // namespace game::testing
