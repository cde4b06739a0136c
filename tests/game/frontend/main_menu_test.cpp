// The main menu: which screen the play button leads to, the lobby's map and
// difficulty selectors, starting and continuing runs, and the settings kept
// in the preferences.
#include "game/frontend/main_menu/main_menu_script.h"

#include <string>

#include "engine/app/engine.h"
#include "engine/effects/camera_impulse.h"
#include "engine/effects/particle_system.h"
#include "engine/lighting/post_process_volume.h"
#include "engine/scene/world_service.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_widgets.h"
#include "game/flow/game_manager.h"
#include "game/frontend/main_menu/main_menu_difficulty.h"
#include "game/frontend/main_menu/main_menu_map.h"
#include "game/frontend/main_menu/main_menu_settings_screen.h"
#include "game/frontend/main_menu/stat_screen_general_stats.h"
#include "game/records/lifetime_keys.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

class MainMenuTest : public GameFixture {
 protected:
  // Looks the script up again on each call, because a restart or a scene load replaces it; a
  // reference kept across either would point at the old scene's component.
  MainMenuScript& menu() {
    auto* m = engine().world.first<MainMenuScript>();
    EXPECT_NE(m, nullptr);
    return *m;
  }
  // The map and difficulty selectors are reached through the menu script's own references, so they
  // too belong to the scene now loaded.
  MainMenu_Map& maps() { return *menu().mapScript1.get()->get<MainMenu_Map>(); }
  MainMenu_Difficulty& difficulties() { return *menu().diffScript1.get()->get<MainMenu_Difficulty>(); }
  static bool shown(const eng::EntityRef& e) { return e.get() && e.get()->activeInHierarchy(); }
  static std::string textOf(const eng::EntityRef& e) { return e.get()->get<eng::UIText>()->text; }
  // Writes just the four values that the prompt needs, without playing a run. The file holds
  // nothing about the player or the map's state.
  void saveRun(const std::string& map, const std::string& difficulty, int round) {
    auto& saves = *engine().saves;
    saves.put("activeSave", true);
    saves.put("mapName", map);
    saves.put("difficulty", difficulty);
    saves.put("round", round);
  }
  /// A press of a key that starts and ends between two frames.
  void tap(const std::string& key) { run("key " + key + " down; key " + key + " up; frames 2"); }
};

TEST_F(MainMenuTest, ContinueIsOfferedOnlyForASavedRunOfARealMapAndDifficulty) {
  struct Case {
    const char* what;
    bool saved;  // "activeSave" written
    std::string map, difficulty;
    bool offered;
  };
  const Case cases[] = {
      {"a saved House run", true, "House", "Hard", true},
      {"every difficulty counts", true, "House", "Nightmare", true},
      {"a run never saved", false, "House", "Normal", false},
      {"the menu is no map", true, "MainMenu", "Normal", false},
      {"a scene that does not exist", true, "Basement", "Normal", false},
      {"a map with no scene yet", true, "Lab", "Normal", false},
      {"a difficulty spelled otherwise", true, "House", "normal", false},
      {"an empty difficulty", true, "House", "", false},
  };
  for (const Case& c : cases) {
    // Each case starts from no save file, so an active mark left by the case before cannot make
    // the next one pass.
    engine().saves->deleteFile("SaveData.es3");
    // The unsaved case still writes the map name. The file then names a real map but has no active
    // mark, which shows that a map name alone is not enough for an offer.
    if (c.saved) saveRun(c.map, c.difficulty, 7);
    else engine().saves->put("mapName", c.map);
    menu().singleplayerButton();
    run("frames 1");
    EXPECT_EQ(shown(menu().loadScreen), c.offered) << c.what;
    EXPECT_EQ(shown(menu().singlePlayerLobby), !c.offered) << c.what;

    // Continue pressed anyway (a stale prompt, the console) only shows the lobby.
    if (!c.offered) {
      // Calling the handler directly passes by the hidden prompt, so the menu has to check the
      // save again at this point and not rely on what it decided when play was pressed.
      menu().loadSave();
      run("frames 2");
      EXPECT_EQ(engine().world.sceneName(), "MainMenu") << c.what;
      EXPECT_TRUE(shown(menu().singlePlayerLobby)) << c.what;
    }
    // Back to the main screen, so the next case starts where a play press normally happens.
    menu().showMainScreen();
  }
}

TEST_F(MainMenuTest, ThePromptNamesTheRunAndContinueLoadsIt) {
  // Round 7 and Hard differ from what a new run starts with, so the text below can only come from
  // the save.
  saveRun("House", "Hard", 7);
  tap("Return");  // The main screen's first button: play.
  ASSERT_TRUE(shown(menu().loadScreen));
  eng::Entity* question = engine().world.find("Question");
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->get<eng::UIText>()->text, "Load from save file? \nMap: House. Difficulty: Hard. Round: 7.");

  tap("Return");  // The prompt's first button: continue.
  // The menu fades to black first, taking no more presses, then the map loads.
  auto* cover = engine().world.find("Fade")->get<eng::CanvasGroup>();
  EXPECT_EQ(engine().world.sceneName(), "MainMenu");
  EXPECT_TRUE(cover->blocksRaycasts);
  // The cover's opacity is taken early in the fade and compared with a later value, which shows a
  // gradual fade without fixing its curve.
  const float early = cover->alpha;
  // A second press during the fade must neither start another load nor bring the first one
  // forward. By the next check 14 frames have run since continue was chosen and the menu is still
  // loaded; 20 frames later the House is.
  tap("Return");
  run("frames 10");
  EXPECT_EQ(engine().world.sceneName(), "MainMenu");
  EXPECT_GT(cover->alpha, early);
  run("frames 20");
  EXPECT_EQ(engine().world.sceneName(), "House");
  EXPECT_EQ(get("GameManager.GameManager.difficulty"), "Hard");
  // The fallback is true, so a missing key would fail here: the map must have written false.
  EXPECT_FALSE(engine().saves->getBool("loadSave", true)) << "the map took the run up and cleared the mark";
}

TEST_F(MainMenuTest, TheMapArrowsStepThroughTheFourMapsAndHideAtTheEnds) {
  menu().singleplayerButton();
  run("frames 1");
  struct Step {
    bool next;
    const char* map;
    bool left, right;  // arrows shown afterwards
  };
  // Walks from House to the last map and back again, so each arrow is seen at both ends and in
  // between. Each row gives the state after its step, and the first map's own state is checked
  // before the loop.
  const Step steps[] = {{true, "Lab", true, true},    {true, "Plane", true, true}, {true, "Casino", true, false},
                        {false, "Plane", true, true}, {false, "Lab", true, true},  {false, "House", false, true}};
  EXPECT_FALSE(shown(maps().leftButton)) << "the first map has no left arrow";
  for (const Step& s : steps) {
    s.next ? maps().nextMap() : maps().prevMap();
    EXPECT_EQ(maps().mapName, s.map);
    EXPECT_EQ(textOf(maps().mapNameText), s.map);
    EXPECT_EQ(get("GameManager.GameManager.mapName"), s.map) << "the choice reaches the game manager";
    EXPECT_EQ(shown(maps().leftButton), s.left) << s.map;
    EXPECT_EQ(shown(maps().rightButton), s.right) << s.map;
    // Icon and description are compared with the shared map table, so a reworded description needs
    // no change here; the test checks that the selector shows the entry of the chosen map.
    EXPECT_EQ(maps().mapIcon.get()->get<eng::UIImage>()->sprite, menuMapInfo(s.map)->icon);
    EXPECT_EQ(textOf(maps().mapInfoText), menuMapInfo(s.map)->description);
  }
  EXPECT_EQ(std::string(menuMapInfo("Casino")->description).back(), ' ') << "the Casino's text keeps its last space";
  // The walk ended on House, so this step has nowhere to go and must leave the name as it is.
  maps().prevMap();
  EXPECT_EQ(maps().mapName, "House") << "a press past the first map stays there";
}

TEST_F(MainMenuTest, TheDifficultyArrowsStepOnceAndNightmareBurns) {
  menu().singleplayerButton();
  run("frames 1");
  auto* particles = difficulties().nightmareParticles.get()->get<eng::ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  // The lobby opens on Normal, so one step back reaches Easy, the first entry. The three steps in
  // the loop then cover the rest of the list up to Nightmare.
  difficulties().prevDifficulty();
  EXPECT_EQ(difficulties().difficulty, "Easy");
  EXPECT_FALSE(shown(difficulties().leftButton));
  const char* expected[] = {"Normal", "Hard", "Nightmare"};
  for (const char* d : expected) {
    difficulties().nextDifficulty();
    EXPECT_EQ(difficulties().difficulty, d) << "one press is one step";
    EXPECT_EQ(textOf(difficulties().difficultyText), d) << "the name shows, not only its colour";
    EXPECT_EQ(get("GameManager.GameManager.difficulty"), d);
  }
  EXPECT_FALSE(shown(difficulties().rightButton));
  EXPECT_TRUE(particles->isPlaying());
  // Nightmare is also told apart by pure red text, next to the particles.
  eng::Color red = difficulties().difficultyText.get()->get<eng::UIText>()->color;
  EXPECT_EQ(red, (eng::Color{1, 0, 0, 1}));
  difficulties().prevDifficulty();
  EXPECT_FALSE(particles->isPlaying()) << "the particles stop at Hard";
  EXPECT_TRUE(shown(difficulties().rightButton));

  // Goes from Hard to Nightmare again, so the particles are burning when the lobby is left;
  // otherwise the next check would pass without testing anything.
  difficulties().nextDifficulty();
  menu().showMainScreen();
  run("frames 1");
  EXPECT_FALSE(particles->isPlaying()) << "the embers go out with the lobby";
  // Opening the lobby again resets the choice, so the particles must follow the new difficulty and
  // not the one that was set when it closed.
  menu().showLobby();
  run("frames 1");
  EXPECT_EQ(difficulties().difficulty, "Normal");
  EXPECT_FALSE(particles->isPlaying()) << "a lobby reset to Normal does not burn";
}

TEST_F(MainMenuTest, TheLobbyStartsTheChosenDifficultyAndDiscardsTheSavedRun) {
  saveRun("House", "Easy", 3);
  // With a saved run present, the play button leads to the prompt and not straight to the lobby.
  tap("Return");
  ASSERT_TRUE(shown(menu().loadScreen));
  eng::Entity* newGame = engine().world.find("New Game Button");
  ASSERT_NE(newGame, nullptr);
  // Clicks the button itself, so the wiring from the prompt to the lobby is tested along with the
  // lobby.
  newGame->get<eng::UIButton>()->click();
  run("frames 1");
  ASSERT_TRUE(shown(menu().singlePlayerLobby));
  EXPECT_EQ(get("GameManager.GameManager.difficulty"), "Normal") << "the lobby opens on House and Normal";
  // One step up from Normal makes the choice Hard, which differs both from the lobby's default and
  // from the saved run's Easy. The later check can therefore tell which of the three the map
  // received.
  difficulties().nextDifficulty();
  tap("Return");                    // The lobby's first button: start.
  // This step sets the selector back to Normal during the fade. The run must have taken its
  // difficulty when start was pressed, or the House would load as Normal.
  difficulties().prevDifficulty();  // while it fades: the run keeps the difficulty it started with
  run("frames 30");
  EXPECT_EQ(engine().world.sceneName(), "House");
  EXPECT_EQ(get("GameManager.GameManager.difficulty"), "Hard");
  EXPECT_FALSE(engine().saves->getBool("activeSave", false)) << "a new run discards the saved one";
}

TEST_F(MainMenuTest, AMapNotBuiltSaysSoAndDoesNotStart) {
  saveRun("House", "Normal", 4);
  menu().showLobby();
  run("frames 1");
  // One step from House leads to Lab, a map that can be chosen but has no scene to load.
  maps().nextMap();
  run("frames 1");
  EXPECT_NE(textOf(menu().lobbyMessage).find("Lab"), std::string::npos) << textOf(menu().lobbyMessage);
  EXPECT_FALSE(menu().startButton.get()->get<eng::UIButton>()->interactable);
  // The disabled button would ignore a click, so the handler is called directly: it has to refuse
  // by itself, and before it discards the saved run.
  menu().play();
  run("frames 2");
  EXPECT_EQ(engine().world.sceneName(), "MainMenu");
  EXPECT_TRUE(engine().saves->getBool("activeSave", false)) << "a start that never happens keeps the saved run";
  // Going back to a map that can be played must clear the message and enable the button again, so
  // neither state may stick.
  maps().prevMap();
  run("frames 1");
  EXPECT_EQ(textOf(menu().lobbyMessage), "");
  EXPECT_TRUE(menu().startButton.get()->get<eng::UIButton>()->interactable);
}

TEST_F(MainMenuTest, EscapeAndTheGamepadsBGoBackToTheMainScreen) {
  // Both devices go through the same steps. The first pass ends on the main screen, which is where
  // the second one has to start.
  for (const char* back : {"key Escape", "gamepad button b"}) {
    menu().singleplayerButton();
    run("frames 1");
    ASSERT_TRUE(shown(menu().singlePlayerLobby));
    run(std::string(back) + " down; frames 1; " + back + " up; frames 1");
    EXPECT_TRUE(shown(menu().generalButton)) << back;
    EXPECT_FALSE(shown(menu().singlePlayerLobby)) << back;
  }
}

TEST_F(MainMenuTest, TheGeneralStatisticsShowTheLifetimeCountersAndEscapeLeavesThem) {
  run("frames 2");
  // The counters are written before the page is opened, as it reads them when shown. Each value is
  // different, so two swapped fields would be noticed; 3725 seconds are 1 hour, 2 minutes and 5
  // seconds.
  records::writeLifetimeStats({.totalGrubblesKilled = 812,
                               .highestRound = 14,
                               .totalGamesPlayed = 23,
                               .totalAmountDamageDealt = 123456.5f,
                               .seconds = 3725,
                               .totalPoints = 40950});
  eng::Entity* button = menu().generalButton.get()->findChild("Statistics Button");
  ASSERT_NE(button, nullptr);
  // Submits the button as a key or gamepad would, without depending on which button has the focus.
  button->get<eng::UIButton>()->submit();
  run("frames 1");
  ASSERT_TRUE(shown(menu().statScreen));
  EXPECT_FALSE(shown(menu().generalButton));
  tap("Return");  // The statistics menu's first button: the general page.
  eng::EntityRef general(engine().world.find("General Statistics"));
  ASSERT_TRUE(shown(general));
  auto& page = *general.get()->get<StatScreen_GeneralStats>();
  EXPECT_EQ(textOf(page.playTimeText), "01:02:05");
  EXPECT_EQ(textOf(page.gamesPlayedText), "23");
  EXPECT_EQ(textOf(page.highestRoundText), "14");
  EXPECT_EQ(textOf(page.grubKilledText), "812");
  // The expected text comes from the shared formatter, so this checks that the right counter is
  // shown and leaves the number format out of it.
  EXPECT_EQ(textOf(page.damageDealtText), records::damageText(123456.5f));
  EXPECT_EQ(textOf(page.pointsGainedText), "40950");

  // The general page was opened from the statistics menu, so it takes two presses to reach the
  // main screen, one for each level.
  tap("Escape");
  EXPECT_TRUE(shown(menu().statScreen)) << "back to the statistics menu";
  tap("Escape");
  EXPECT_TRUE(shown(menu().generalButton));
  EXPECT_FALSE(shown(menu().statScreen));
  // Shown again, the page reads the file again.
  records::writeLifetimeStats({.totalGamesPlayed = 24});
  // Opens the page by its name, straight from the main screen. The page object is the same as
  // before, so a new number shows that it reads the file each time it is shown and not once at its
  // start.
  menu().open("General Statistics");
  run("frames 1");
  EXPECT_EQ(textOf(page.gamesPlayedText), "24");
}

TEST_F(MainMenuTest, AScreenOpenedFromAnotherGoesBackToItAndTheMainScreenForgetsTheWay) {
  run("frames 2");
  // Builds a way back of two steps, main screen to settings to statistics, which the two Escape
  // presses then undo in reverse order.
  menu().showSettings();
  menu().open("Statistics");
  run("frames 1");
  ASSERT_TRUE(shown(menu().statScreen));
  EXPECT_FALSE(shown(menu().settingsScreen)) << "one screen at a time";
  tap("Escape");
  EXPECT_TRUE(shown(menu().settingsScreen)) << "back to the screen it was opened from";
  tap("Escape");
  EXPECT_TRUE(shown(menu().generalButton));

  menu().showSettings();
  menu().open("Statistics");
  // Going to the main screen directly must drop the settings and statistics steps remembered so
  // far. After that, settings is one step deep again and a single Escape has to leave it.
  menu().showMainScreen();
  menu().showSettings();
  tap("Escape");
  EXPECT_TRUE(shown(menu().generalButton)) << "the main screen starts the way back afresh";

  menu().open("No Such Screen");
  run("frames 1");
  EXPECT_TRUE(shown(menu().generalButton)) << "an unknown screen changes nothing";
}

TEST_F(MainMenuTest, SettingsAreStoredAtOnceAndShownAgainNextLaunch) {
  run("frames 2");
  EXPECT_FALSE(shown(menu().settingsScreen)) << "the settings hide after their first frame";
  menu().showSettings();
  run("frames 1");
  auto* settings = menu().settingsScreen.get()->get<MainMenu_SettingsScreen>();
  // The two lambdas take the reference as a parameter and capture no screen, so they still work
  // with the new settings screen after the restart.
  auto slider = [&](const eng::EntityRef& e) { return e.get()->get<eng::UISlider>(); };
  auto toggle = [&](const eng::EntityRef& e) { return e.get()->get<eng::UIToggle>(); };
  EXPECT_FLOAT_EQ(slider(settings->musicVolumeSlider)->value, 1) << "the menu's default volume";
  // The slider runs from 0 to 1 while the stored brightness is ten times that: 0.5 stored shows as
  // 0.05, and setting 0.4 below stores 4.
  EXPECT_FLOAT_EQ(slider(settings->brightnessSlider)->value, 0.05f) << "0.5 stored shows as a tenth";
  for (const eng::EntityRef* t : {&settings->highQualityToggle, &settings->bloomToggle, &settings->autoAimToggle})
    EXPECT_TRUE(toggle(*t)->isOn);

  // The changes go through the widgets and no save step follows, so the preferences checked next
  // must have been written by the change events.
  slider(settings->musicVolumeSlider)->setValue(0.3f);
  slider(settings->brightnessSlider)->setValue(0.4f);
  for (const eng::EntityRef* t : {&settings->highQualityToggle, &settings->bloomToggle, &settings->autoAimToggle})
    toggle(*t)->setIsOn(false);
  auto& prefs = *engine().preferences;
  // The fallback of 0 differs from the expected value, so a preference that was never written
  // fails the check.
  EXPECT_FLOAT_EQ(prefs.getFloat("musicVolume", 0), 0.3f);
  EXPECT_FLOAT_EQ(prefs.getFloat("brightness", 0), 4.0f);
  for (const char* key : {"HighQuality", "Bloom", "UseAutoAim"}) EXPECT_EQ(prefs.getString(key, ""), "Disabled") << key;
  // The music already playing must follow the slider, not just the next scene that reads the
  // preference.
  EXPECT_FLOAT_EQ(engine().world.find("Menu Music")->get<eng::AudioSource>()->volume, 0.3f);

  // A restart stands for a new launch: widgets are built anew and have only the stored preferences
  // to start from.
  restart();
  run("frames 2");
  // The old pointer belonged to the menu before the restart, so it has to be looked up again
  // before it is used.
  settings = menu().settingsScreen.get()->get<MainMenu_SettingsScreen>();
  EXPECT_FLOAT_EQ(slider(settings->musicVolumeSlider)->value, 0.3f);
  EXPECT_FLOAT_EQ(slider(settings->brightnessSlider)->value, 0.4f);
  EXPECT_FALSE(toggle(settings->bloomToggle)->isOn);
}

TEST_F(MainMenuTest, TheUIScaleAndShakeStrengthApplyAtOnceAndAgainNextLaunchAndInTheMaps) {
  run("frames 2");
  menu().showSettings();
  run("frames 1");
  auto* settings = menu().settingsScreen.get()->get<MainMenu_SettingsScreen>();
  // Clicks a button by its entity name a number of times with no frame in between, so each click
  // must take effect at once.
  auto press = [&](const char* name, int times) {
    for (int i = 0; i < times; ++i) engine().world.find(name)->get<eng::UIButton>()->click();
  };
  auto playButton = [&] {
    return menu().generalButton.get()->findChild("Play Button")->get<eng::UIRect>()->screenRect();
  };
  // The width before any scaling is the reference for the later checks, including the one after
  // the restart.
  const eng::Rect laidOut = playButton();
  EXPECT_EQ(textOf(settings->uiScaleText), "100 %");
  EXPECT_EQ(textOf(settings->shakeStrengthText), "100 %");

  press("UI Scale Up", 2);
  // Each click moves the scale by a tenth, so two clicks lead from 1 to 1.2.
  EXPECT_FLOAT_EQ(engine().preferences->getFloat("uiScale", 0), 1.2f);
  EXPECT_EQ(textOf(settings->uiScaleText), "120 %");
  EXPECT_NEAR(playButton().w, laidOut.w * 1.2f, 0.01f) << "every canvas grows at once";
  // The arrows stop at both ends.
  press("UI Scale Down", 20);
  // From 120 %, five clicks reach 70 % and the other 15 must change nothing. Going up from there,
  // eight reach 150 % and the other 12 are ignored.
  EXPECT_EQ(textOf(settings->uiScaleText), "70 %");
  press("UI Scale Up", 20);
  EXPECT_EQ(textOf(settings->uiScaleText), "150 %");
  // Three steps down from 150 % bring back 120 %, the value the restart has to restore. The
  // comparison allows a small error, as tenths are not exact in floating point.
  press("UI Scale Down", 3);
  EXPECT_NEAR(eng::uiScale(), 1.2f, 1e-4f);

  settings->shakeStrengthSlider.get()->get<eng::UISlider>()->setValue(0);
  // The fallback is 1 here, because with 0 a missing preference would look the same as a stored
  // zero.
  EXPECT_FLOAT_EQ(engine().preferences->getFloat("shakeStrength", 1), 0);
  EXPECT_EQ(eng::shakeStrength(), 0);
  EXPECT_EQ(textOf(settings->shakeStrengthText), "0 %");

  restart();
  // Checked before a frame has run: the scale is back at 1 and the stored value is applied once
  // the menu starts.
  EXPECT_EQ(eng::uiScale(), 1) << "a launch starts as laid out";
  run("frames 2");
  EXPECT_NEAR(playButton().w, laidOut.w * 1.2f, 0.01f) << "the menu applies the stored scale";
  EXPECT_EQ(eng::shakeStrength(), 0);
  settings = menu().settingsScreen.get()->get<MainMenu_SettingsScreen>();
  EXPECT_EQ(settings->shakeStrengthSlider.get()->get<eng::UISlider>()->value, 0);

  // A map applies them too, and no shake reaches its camera.
  eng::setShakeStrength(1);
  // Both values live outside the scene and would survive the load. Setting them to 1 first means
  // that the map must read the preferences itself to pass.
  eng::setUIScale(1);
  run("map House Normal; frames 2");
  EXPECT_EQ(eng::shakeStrength(), 0);
  EXPECT_NEAR(eng::uiScale(), 1.2f, 1e-4f);
  auto* blast = engine().world.create("blast")->add<eng::CameraImpulseSource>();
  // A strong impulse would move the camera at full strength. The offset is checked on five frames
  // in a row, since a shake can swing through zero on a single one.
  blast->generateImpulse(10);
  for (int i = 0; i < 5; ++i) {
    run("frames 1");
    EXPECT_EQ(eng::CameraImpulseListener::currentOffset(), (eng::Vec2{})) << i;
  }
}

TEST_F(MainMenuTest, StoredSettingsOutOfRangeShowTheDefaults) {
  auto& prefs = *engine().preferences;
  // Volume goes from 0 to 1 and brightness has no negative values, so 7 and -3 lie outside on
  // opposite sides. They must be replaced by the defaults, not cut to the nearest limit:
  // brightness shows 0.05 and not 0.
  prefs.setFloat("musicVolume", 7);
  prefs.setFloat("brightness", -3);
  // The first menu has already started with the old values; loading the scene again makes the
  // settings read the ones just stored.
  engine().world.loadScene("MainMenu");
  run("frames 2");
  auto* settings = menu().settingsScreen.get()->get<MainMenu_SettingsScreen>();
  EXPECT_FLOAT_EQ(settings->musicVolumeSlider.get()->get<eng::UISlider>()->value, 1);
  EXPECT_FLOAT_EQ(settings->brightnessSlider.get()->get<eng::UISlider>()->value, 0.05f);
}

TEST_F(MainMenuTest, OnAPhoneBloomIsSwitchedOffWhenTheSettingsStart) {
  engine().preferences->setString("Bloom", "Enabled");
  // The platform is set before the scene is loaded again, because the settings look at it when
  // they start. Bloom is stored as enabled beforehand, so both the toggle and the preference have
  // to change.
  engine().input.setPlatform(eng::Platform::Android);
  engine().world.loadScene("MainMenu");
  run("frames 2");
  auto* settings = menu().settingsScreen.get()->get<MainMenu_SettingsScreen>();
  EXPECT_FALSE(settings->bloomToggle.get()->get<eng::UIToggle>()->isOn);
  EXPECT_EQ(engine().preferences->getString("Bloom", ""), "Disabled");
}

TEST_F(MainMenuTest, TheMapAppliesTheStoredBloomAndBrightness) {
  struct Case {
    const char* bloom;
    float brightness;
    bool bloomOn;
    float brightnessShown;
  };
  // A map's defaults differ from the menu's: bloom off, brightness 0.
  const Case cases[] = {
      {"Enabled", 4, true, 4}, {"Disabled", 10, false, 10}, {"", 0, false, 0}, {"Enabled", 55, true, 0}};
  // Brightness 10 is taken as it is, while 55 is out of range and gives the map's default of 0,
  // not the upper limit. That case keeps bloom on, so one bad value does not reset the other
  // setting.
  for (const Case& c : cases) {
    auto& prefs = *engine().preferences;
    // An empty string means that this case leaves the bloom preference as it stands and does not
    // store an empty value.
    if (*c.bloom) prefs.setString("Bloom", c.bloom);
    prefs.setFloat("brightness", c.brightness);
    // The preferences must be written before this command, as the map applies them while it
    // starts.
    run("map House Normal; frames 2");
    auto* volume = engine().world.find("Main Camera")->get<eng::PostProcessVolume>();
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->bloom, c.bloomOn) << c.bloom;
    EXPECT_FLOAT_EQ(volume->brightness, c.brightnessShown) << c.brightness;
    EXPECT_TRUE(volume->enabled()) << "the volume applies without an hourglass running";
    // Returning to the menu makes the next case enter the House from outside, as a player would
    // after changing a setting.
    run("menu; frames 1");
  }
}

}  // namespace
}  // namespace game::testing
