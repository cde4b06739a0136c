// The pause screen on the House: the presses that open and close it, the
// game standing still under it, its settings and leaving through it.
#include "game/frontend/pause_screen.h"

#include <functional>
#include <string>

#include "engine/app/engine.h"
#include "engine/effects/camera_impulse.h"
#include "engine/scene/world_service.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widgets.h"
#include "frontend_fixture.h"
#include "game/flow/game_manager.h"
#include "game/frontend/overlays/overlay_stack.h"
#include "game/frontend/overlays/time_scale_arbiter.h"
#include "game/player/player_script.h"
#include "game/presentation/music.h"
#include "test_overlay.h"

namespace game::testing {
namespace {

using PauseScreenTest = FrontendTest;

// Opens and closes the screen with each control in turn. Every round has to leave it closed with
// the scale back at 1, because the next control starts from there and its first press would
// otherwise close the screen instead of opening it.
TEST_F(PauseScreenTest, EachPauseControlOpensItAndItsOwnPressNeverClosesIt) {
  const char* presses[] = {"key Escape", "key p", "gamepad button start"};
  for (const char* what : presses) {
    press(what);
    ASSERT_NE(pause(), nullptr);
    EXPECT_TRUE(pause()->isOpen()) << what << ": the press that opened the screen does not close it again";
    EXPECT_TRUE(player()->isPaused()) << what;
    EXPECT_FLOAT_EQ(timeScale(), 0) << what;
    press(what);
    // The screen counts as open until its hiding has ended, so the checks wait half a second
    // before they look.
    run("wait 0.5");
    EXPECT_FALSE(pause()->isOpen()) << what << ": the same control closes it";
    EXPECT_FALSE(player()->isPaused()) << what;
    EXPECT_FLOAT_EQ(timeScale(), 1) << what;
  }
}

TEST_F(PauseScreenTest, ResumeWorksWithTheMouseTheKeysTheGamepadAndTouch) {
  auto& input = engine().input;
  // The resume button's middle on the 1280 x 720 headless screen.
  const eng::Vec2 resume{640, 293};
  // `press` takes the button's state, so the loop can let a frame pass between down and up
  // whatever the device is.
  struct Case {
    const char* how;
    std::function<void(bool down)> press;
  };
  // The mouse is put on the button at each call, before its button changes, so the click lands
  // there. The tap uses touch id 7 for both down and up, which makes them one touch.
  const Case cases[] = {
      {"a click", [&](bool down) { input.setMousePosition(resume), input.setMouseButton(1, down); }},
      {"Return (the first button)", [&](bool down) { input.setKey("Return", down); }},
      {"the gamepad's A", [&](bool down) { input.setGamepadButton("a", down); }},
      {"a tap", [&](bool down) { down ? input.touchDown(7, resume) : input.touchUp(7, resume); }},
  };
  for (const Case& c : cases) {
    press("key Escape");
    // Stops the test if the screen did not open; otherwise the input would go to the running game
    // and the closed screen would look like a pass.
    ASSERT_TRUE(pause()->isOpen()) << c.how;
    c.press(true);
    run("frames 1");
    c.press(false);
    run("wait 0.5");
    EXPECT_FALSE(pause()->isOpen()) << c.how;
    EXPECT_FLOAT_EQ(timeScale(), 1) << c.how;
  }
}

TEST_F(PauseScreenTest, WhilePausedThePlayTimerAndThePlayerStandStill) {
  // The d key stays down until the end of the test. The standstill is therefore shown against live
  // input, and the walk after the pause needs no new press.
  run("key d down; wait 0.3");
  press("key Escape");
  // Both values are taken after the screen has opened, so whatever the opening press itself let
  // through is already in them.
  const float timer = playTimer();
  const eng::Vec2 at = position("Player");
  run("wait 2");
  EXPECT_FLOAT_EQ(playTimer(), timer);
  EXPECT_EQ(position("Player").x, at.x) << "held keys do not walk the player";
  EXPECT_TRUE(engine().world.find("Music")->get<eng::AudioSource>()->isPlaying()) << "the track is paused, not stopped";

  press("key Escape");
  run("wait 1");
  // The second of waiting includes the hiding, during which the timer still stands. The timer
  // gains a little less than 1: a hide of 0.2 s would give timer + 0.8, which the tolerance of
  // 0.25 allows.
  EXPECT_NEAR(playTimer(), timer + 1, 0.25f) << "the play timer runs again once the screen has hidden";
  EXPECT_GT(position("Player").x, at.x + 1) << "the held key walks again";
  run("key d up");
}

TEST_F(PauseScreenTest, ASecondPressWhileItHidesDoesNotRestartTheHiding) {
  // Opens the screen, closes it again and returns how many frames it stays open after the closing
  // press is released. Each call needs the screen closed at its start, which the call before
  // leaves behind when its loop ends normally.
  auto framesToClose = [this](bool pressTwice) {
    press("key Escape");
    // The closing press is spelled out so that exactly one frame passes under it in both variants.
    run("key Escape down; frames 1; key Escape up");
    if (pressTwice) run("frames 2; key Escape down; frames 1; key Escape up");
    // The second press has already used up 2 + 1 frames, so counting starts at 3 and both variants
    // measure from the same moment. If the second press restarted the hiding, its total would come
    // out larger.
    int frames = pressTwice ? 3 : 0;
    // The limit of 200 ends the loop when the screen never closes; the count then fails the check
    // for fewer than 60 frames.
    while (pause()->isOpen() && frames < 200) {
      run("frames 1");
      ++frames;
    }
    return frames;
  };
  const int once = framesToClose(false);
  EXPECT_LT(once, 60) << "the hide animation runs on real time while the game stands still";
  EXPECT_EQ(framesToClose(true), once);
}

TEST_F(PauseScreenTest, PauseOverASlowedGameGivesTheSlowMotionBack) {
  // Stands in for an hourglass in use. The pause asks for 0, and the smaller request wins while
  // both are in force; the hourglass's 0.25 stays registered underneath and counts again once the
  // pause withdraws its own.
  timeScales().request("hourglass", 0.25f);
  press("key Escape");
  EXPECT_FLOAT_EQ(timeScale(), 0);
  const float timer = playTimer();
  run("wait 1");
  EXPECT_FLOAT_EQ(playTimer(), timer);
  press("key Escape");
  run("wait 0.5");
  EXPECT_FALSE(pause()->isOpen());
  EXPECT_FLOAT_EQ(timeScale(), 0.25f) << "closing the pause restores the hourglass's scale, not 1";
  // The request belongs to the test, not to the pause screen, so nothing else withdraws it.
  timeScales().release("hourglass");
}

TEST_F(PauseScreenTest, ClosingThePauseLeavesAnotherOpenScreenFrozen) {
  // Scale 0 makes this overlay ask for a standstill of its own, independent of the pause screen
  // that opens above it.
  TestOverlay* minigame = openTestOverlay("Minigame", 0);
  // The player reads no input under the minigame, so the pause opens the way a map event would.
  player()->setPaused(true);
  EXPECT_EQ(overlays().top(), pause());
  pause()->setPaused(false);
  EXPECT_FLOAT_EQ(timeScale(), 0) << "the minigame still stands the game still";
  EXPECT_TRUE(player()->stopped());
  const float timer = playTimer();
  // Half a second outlasts the pause screen's hiding, so from here the minigame alone holds the
  // game. That is why closing it brings the scale to 1 at once, with no frame run in between.
  run("wait 0.5");
  EXPECT_FLOAT_EQ(playTimer(), timer);
  overlays().close(*minigame);
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_FALSE(player()->stopped());
}

TEST_F(PauseScreenTest, SettingsAreStoredAtOnceAndShownTheNextTime) {
  press("key Escape");
  pause()->showSettings();
  // Both helpers look the widget up by name at every call, so they also find the right ones after
  // the map has been loaded again below.
  auto slider = [](const char* name) { return eng::world().find(name)->get<eng::UISlider>(); };
  auto toggle = [](const char* name) { return eng::world().find(name)->get<eng::UIToggle>(); };
  EXPECT_FLOAT_EQ(slider("Music Slider")->value, 0.8f) << "a map reads the music volume as 0.8 until it is set";
  EXPECT_FLOAT_EQ(slider("Brightness Slider")->value, 0.05f) << "an unset brightness reads 0.5, shown as a tenth";
  EXPECT_FALSE(toggle("High Quality Toggle")->isOn);
  EXPECT_TRUE(toggle("Bloom Toggle")->isOn);
  EXPECT_TRUE(toggle("Auto Aim Toggle")->isOn);
  EXPECT_FLOAT_EQ(slider("Shake Slider")->value, 1) << "full shake until it is set";

  // setValue and toggle go through the widgets, as a player's change would. The toggles flip from
  // the states checked above: High Quality goes from off to on, Auto Aim from on to off.
  slider("Music Slider")->setValue(0.3f);
  slider("Shake Slider")->setValue(0.25f);
  slider("Brightness Slider")->setValue(0.4f);
  toggle("High Quality Toggle")->toggle();
  toggle("Auto Aim Toggle")->toggle();
  auto& prefs = *engine().preferences;
  // The fallbacks here (-1, an empty string, "unset") differ from what the setting should have
  // stored, so a value that was never written cannot pass as a stored one.
  EXPECT_FLOAT_EQ(prefs.getFloat("musicVolume", -1), 0.3f);
  EXPECT_FLOAT_EQ(engine().world.find("Music")->get<eng::AudioSource>()->volume, 0.3f) << "the music changes at once";
  EXPECT_FLOAT_EQ(prefs.getFloat("brightness", -1), 4.0f) << "stored as ten times the slider";
  EXPECT_EQ(prefs.getString("HighQuality", ""), "Enabled");
  EXPECT_EQ(prefs.getString("Bloom", "unset"), "unset") << "an untouched setting stores nothing";
  EXPECT_EQ(prefs.getString("UseAutoAim", ""), "Disabled");
  EXPECT_FLOAT_EQ(prefs.getFloat("shakeStrength", -1), 0.25f);
  EXPECT_FLOAT_EQ(eng::shakeStrength(), 0.25f) << "the shake weakens at once";
  EXPECT_EQ(eng::world().find("Shake Value")->get<eng::UIText>()->text, "25 %");

  // Loading the map again gives new widgets, so what the screen shows afterwards comes from the
  // preferences and not from sliders left as they were.
  run("map House Normal; frames 2");
  EXPECT_FLOAT_EQ(engine().world.find("Music")->get<eng::AudioSource>()->volume, 0.3f)
      << "the next map starts at the stored volume";
  press("key Escape");
  pause()->showSettings();
  EXPECT_FLOAT_EQ(slider("Music Slider")->value, 0.3f);
  EXPECT_FLOAT_EQ(slider("Brightness Slider")->value, 0.4f);
  EXPECT_TRUE(toggle("High Quality Toggle")->isOn);
  EXPECT_FALSE(toggle("Auto Aim Toggle")->isOn);
  EXPECT_FLOAT_EQ(slider("Shake Slider")->value, 0.25f);
}

TEST_F(PauseScreenTest, QuittingSavesTheRunAndReturnsToTheMenu) {
  // Puts about one second on the play timer, which the saved gameTimer has to match below; the
  // time spent in the pause screen adds nothing to it.
  run("wait 1");
  press("key Escape");
  pause()->showQuit();
  EXPECT_FALSE(pause()->mainPauseScreen->activeSelf()) << "one panel at a time";
  pause()->exitGame();
  // The change of scene is looked at two frames after exitGame, not straight after the call.
  run("frames 2");
  EXPECT_EQ(engine().world.sceneName(), "MainMenu");
  EXPECT_TRUE(engine().saves->getBool("activeSave", false)) << "the run can be continued";
  EXPECT_NEAR(engine().saves->getFloat("gameTimer", 0), 1.0f, 0.05f);
  // Leaving must also withdraw the pause's standstill and empty the overlay stack, or the menu
  // would start frozen beneath a screen that is gone.
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_TRUE(overlays().empty());
}

TEST_F(PauseScreenTest, TheTouchPauseButtonShowsWithTouchControlsAndPauses) {
  // The visible button is the first child. The PauseButton script sits on the parent, which stays
  // switched on and so can show the child again after hiding it.
  eng::Entity* button = engine().world.find("Pause Button")->children().front();
  run("frames 1");
  EXPECT_FALSE(button->activeSelf()) << "no on-screen button with keyboard and mouse";
  // Forces the on-screen controls, so the test needs no real touch to bring them up.
  engine().input.setTouchControlsForced(true);
  run("frames 1");
  EXPECT_TRUE(button->activeSelf());
  run("call \"Pause Button.PauseButton.pressed\"; frames 1");
  EXPECT_TRUE(pause()->isOpen());
  EXPECT_FALSE(button->activeSelf()) << "hidden while the game is paused";
  EXPECT_FALSE(player()->moveJoystick->activeSelf()) << "the sticks do not show over the pause screen";
  pause()->unpause();
  // The button and the sticks come back only when the hiding is over, so they are checked after
  // the wait and not straight after unpause.
  run("wait 0.5");
  EXPECT_TRUE(button->activeSelf());
  EXPECT_TRUE(player()->moveJoystick->activeSelf());
  EXPECT_TRUE(player()->shootJoystick->activeSelf());
}

}  // namespace
}  // namespace game::testing
