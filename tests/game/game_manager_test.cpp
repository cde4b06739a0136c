/*
 * Checks the life of a run in the real game: when saves are written or discarded, which manager
 * outlives a scene change, how the play timer moves, and how mouse, keyboard or gamepad start a
 * game from the menu. Tests advance time through run, then read the result back from console
 * paths, the world or the save store.
 */
#include "game/flow/game_manager.h"
#include "engine/app/engine.h"
#include "game/common/names.h"
#include "game/flow/load_script.h"
#include "game/player/player_script.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

using GameManagerTest = GameFixture;

// The menu half has to come first: the data folder starts out empty, and the pause during play
// fills it.
TEST_F(GameManagerTest, AppPauseInTheMenuWritesNothingButDuringPlaySavesTheRun) {
  auto& saves = *engine().saves;
  engine().notifyAppPause(true);
  EXPECT_FALSE(saves.fileExists("SaveData.es3"));
  EXPECT_FALSE(saves.fileExists("PlayerData.es3"));

  run("map House Normal; wait 2");
  engine().notifyAppPause(true);
  EXPECT_TRUE(saves.getBool("activeSave", false));
  EXPECT_NEAR(saves.getFloat("gameTimer", 0), 2.0f, 0.05f);
  // The default of 0 differs from the expected level 1, so a missing entry fails here.
  EXPECT_EQ(saves.getInt("playerLvl", "PlayerData.es3", 0), 1);
}

TEST_F(GameManagerTest, NothingIsSavedAfterTheRunCannotBeSaved) {
  run("map House Normal; frames 5; set GameManager.GameManager.canSave false");
  // With the old file gone, an active save found below would have to come from the quit.
  engine().saves->deleteFile("SaveData.es3");
  engine().notifyAppQuit();
  EXPECT_FALSE(engine().saves->getBool("activeSave", false));
}

TEST_F(GameManagerTest, TheLastingManagerSurvivesTheMapsOwnManager) {
  // Taken before the map loads, so the comparison below shows that the same object lives on, not
  // merely that some manager exists.
  GameManager* first = GameManager::gameManager;
  ASSERT_NE(first, nullptr);
  run("map House Hard; wait 0.5");
  EXPECT_EQ(GameManager::gameManager, first) << "the House scene's own manager destroyed itself";
  EXPECT_EQ(engine().world.each<GameManager>().toVector().size(), 1u);
  EXPECT_EQ(get("GameManager.GameManager.difficulty"), "Hard");
  EXPECT_EQ(get("GameManager.GameManager.mapName"), "House");
  EXPECT_NEAR(number("GameManager.GameManager.gameTimer"), 0.5f, 0.02f);
}

TEST_F(GameManagerTest, ReturningToTheMenuResetsDifficultyKeepsMapAndWritesPlayerData) {
  run("map House Nightmare; frames 3");
  engine().world.find("Player")->get<PlayerScript>()->xp = 120;
  run("menu; frames 2");
  EXPECT_EQ(get("GameManager.GameManager.difficulty"), "Normal");
  EXPECT_EQ(get("GameManager.GameManager.mapName"), "House");
  EXPECT_EQ(get("GameManager.GameManager.inMenu"), "true");
  EXPECT_EQ(engine().world.sceneName(), "MainMenu");
  // Written before the menu flag rises, so the experience gained is kept.
  EXPECT_EQ(engine().saves->getInt("playerXp", "PlayerData.es3", 0), 120);
}

TEST_F(GameManagerTest, PlayTimerStandsStillAtTimeScaleZero) {
  run("map House Normal; wait 1");
  float before = number("GameManager.GameManager.gameTimer");
  // The same wait runs at scale 0 and then at 1: the timer may not move at all in the first, and
  // must gain one second in the second, which rules out a timer that is simply stuck.
  engine().time.setTimeScale(0);
  run("wait 1");
  EXPECT_FLOAT_EQ(number("GameManager.GameManager.gameTimer"), before);
  engine().time.setTimeScale(1);
  run("wait 1");
  EXPECT_NEAR(number("GameManager.GameManager.gameTimer"), before + 1, 0.02f);
}

TEST_F(GameManagerTest, ContinuingRestoresThePlayTimerAndThePlayer) {
  run("map House Normal; key d down; wait 1.5; key d up; frames 2");
  // No frame runs between this reading and the pause, so the position and the saved timer describe
  // the same moment.
  eng::Vec2 where = position("Player");
  engine().notifyAppPause(true);
  float saved = engine().saves->getFloat("gameTimer", 0);

  // What the menu's continue does: mark the run for loading and start the map.
  run("menu; frames 2");
  engine().saves->put("loadSave", true);
  run("map House Normal; frames 1");
  EXPECT_NEAR(number("GameManager.GameManager.gameTimer"), saved, 0.05f);
  EXPECT_NEAR(position("Player").x, where.x, 1e-3);
  // The default is true, so a missing flag fails too; it must be stored as false.
  EXPECT_FALSE(engine().saves->getBool("loadSave", true)) << "the load script clears the flag at its start";
  run("frames 1");
  auto* load = engine().world.first<LoadScript>();
  ASSERT_NE(load, nullptr);
  EXPECT_FALSE(load->graphRescanPending()) << "the restored map's paths were rebuilt";
}

TEST_F(GameManagerTest, AFreshRunDiscardsTheOldRunSave) {
  engine().saves->put("activeSave", true);
  ASSERT_TRUE(engine().saves->fileExists("SaveData.es3"));
  run("map House Normal; frames 2");
  EXPECT_FALSE(engine().saves->getBool("activeSave", false));
}

TEST_F(GameManagerTest, UnknownMapsAndDifficultiesAreRefused) {
  // Refusals go straight to the console, since run would fail the test on a command error.
  auto& console = app_->console();
  EXPECT_FALSE(console.run("map Basement").ok);
  EXPECT_FALSE(console.run("map House Impossible").ok);
  // One of the game's maps whose file is not there yet keeps the current scene,
  // asked from the console or through the manager (as a menu button does).
  for (const char* map : kMapNames) {
    // Maps that do have a scene are skipped: they would load and break the MainMenu check at the
    // end.
    if (engine().sceneExists(map)) continue;
    EXPECT_FALSE(console.run(std::string("map ") + map).ok) << map;
    GameManager::Instance()->mapName = map;
    GameManager::Instance()->startMap();
    run("frames 2");
  }
  EXPECT_FALSE(console.run("get Nobody.position").ok);
  EXPECT_FALSE(console.run("get GameManager.GameManager.noSuchField").ok);
  EXPECT_EQ(engine().world.sceneName(), "MainMenu");
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(GameManagerTest, ThePlayAndStartButtonsStartANewGameOfTheHouse) {
  // The stored run gives the continue prompt a reason to appear, and the last check something to
  // discard.
  engine().saves->put("activeSave", true);
  auto& input = engine().input;
  // Clicks that start and end between two frames, on the 1280 x 720
  // headless screen: the main screen's play button, the continue prompt's
  // new game, then the lobby's start button.
  const eng::Vec2 buttons[] = {{640, 720 * (1 - 0.43f)}, {813, 720 * (1 - 0.38f)}, {640, 720 * (1 - 0.144f)}};
  // Each y is a fraction of the screen height taken from the opposite edge: 0.43 gives 720 * 0.57
  // = 410.4, 0.38 gives 446.4 and 0.144 gives 616.32. The pointer rests on the button for a frame
  // before the click, and two frames follow it so the next screen can come up.
  for (eng::Vec2 at : buttons) {
    input.setMousePosition(at);
    run("frames 1");
    input.setMouseButton(1, true);
    input.setMouseButton(1, false);
    run("frames 2");
  }
  run("frames 30");  // the menu fades out before the map loads
  EXPECT_EQ(engine().world.sceneName(), "House");
  EXPECT_EQ(get("GameManager.GameManager.inMenu"), "false");
  EXPECT_EQ(get("GameManager.GameManager.difficulty"), "Normal");
  EXPECT_FALSE(engine().saves->getBool("activeSave", false)) << "a new game discards the old run";
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(GameManagerTest, QuitSavesTheRunLikeClosingTheWindow) {
  // The application still exists after the command, so the request and the saves can be read here.
  run("map House Normal; wait 1; quit");
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_TRUE(engine().saves->getBool("activeSave", false));
  EXPECT_NEAR(engine().saves->getFloat("gameTimer", 0), 1.0f, 0.05f);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(GameManagerTest, KeyboardFromTheConsoleFocusesAndPressesThePlayButtons) {
  // Edges fed between frames reach the next frame: the first press shows the
  // focus, Return presses the focused button (play, then the lobby's start).
  run("key Down down; frames 1; key Down up; frames 1; key Return down; frames 1; key Return up; frames 2");
  run("key Return down; frames 1; key Return up; frames 30");
  EXPECT_EQ(engine().world.sceneName(), "House");
}

// No Down comes first here, so the first Return has to work without a navigation key having shown
// the focus.
TEST_F(GameManagerTest, ReturnAloneStartsTheGameFromTheMenu) {
  run("key Return down; frames 1; key Return up; frames 2; key Return down; frames 1; key Return up; frames 30");
  EXPECT_EQ(engine().world.sceneName(), "House");
}

TEST_F(GameManagerTest, GamepadDpadAndAPressThePlayButtons) {
  auto& input = engine().input;
  input.setGamepadConnected(true);
  for (const char* button : {"dpdown", "a", "a"}) {
    // Each button is held for one frame and released for another, so the second "a" arrives as a
    // new press instead of a continued hold.
    input.setGamepadButton(button, true);
    run("frames 1");
    input.setGamepadButton(button, false);
    run("frames 1");
  }
  run("frames 30");
  EXPECT_EQ(engine().world.sceneName(), "House");
}

}  // namespace
}  // namespace game::testing
