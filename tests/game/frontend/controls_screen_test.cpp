// The main menu's controls screen: rebinding through it, what a restart
// keeps, bad stored controls, and the on-screen sticks' settings.
#include "game/frontend/controls/controls_screen.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widgets.h"
#include "game/frontend/controls/binding_button.h"
#include "game/weapons/weapon_controller.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

class ControlsScreenTest : public GameFixture {
 protected:
  // Each test starts with the controls screen already open.
  void SetUp() override {
    GameFixture::SetUp();
    openControls();
  }
  // The first two frames let the menu start, which matters after a restart; the last two let the
  // opened screen fill its labels.
  void openControls() { run("frames 2; call \"MainMenu Canvas.MainMenuScript.open\" Controls; frames 2"); }
  /// The game closes and opens again on the same data folder; the warnings
  /// of its start are kept.
  void restartKeepingWarnings() {
    // Cleared so that only the warnings of this start are counted.
    warnings_.clear();
    // While this sink is in place messages do not reach the previous one, and levels other than
    // Warning are dropped. The text is copied because the view need not outlive the call.
    eng::LogSink previous = eng::setLogSink([this](eng::LogLevel level, std::string_view text) {
      if (level == eng::LogLevel::Warning) warnings_.emplace_back(text);
    });
    restart();
    // Put back at once, since the lambda holds a pointer to this fixture.
    eng::setLogSink(previous);
  }
  ControlsScreen& screen() { return *engine().world.first<ControlsScreen>(); }
  // Entities are named by action and device, as in "Reload Keyboard"; the name must exist, as the
  // result is used unchecked.
  std::string labelOf(const std::string& entity) {
    BindingButton* b = engine().world.find(entity)->get<BindingButton>();
    return b->label.get()->get<eng::UIText>()->text;
  }
  std::string message() { return screen().message.get()->get<eng::UIText>()->text; }
  /// Presses a binding button, then gives it `press` (e.g. "key t").
  void bind(const std::string& entity, const std::string& press) {
    // A frame passes after the button press so that the wait has begun before the input arrives. "
    // down" and " up" are appended to `press`, so it must be an input that takes those words.
    run("call \"" + entity + ".BindingButton.press\"; frames 1; " + press + " down; frames 1; " + press +
        " up; frames 1");
  }
  bool held(const char* button) { return engine().input.button(button); }
  std::vector<std::string> warnings_;
};

TEST_F(ControlsScreenTest, ReloadBoundToTSurvivesARestart) {
  bind("Reload Keyboard", "key t");
  EXPECT_EQ(labelOf("Reload Keyboard"), "T");

  restartKeepingWarnings();
  EXPECT_TRUE(warnings_.empty());
  run("map House Normal; frames 2");
  auto* weapons = engine().world.findWithTag("WeaponController")->get<WeaponController>();
  while (weapons->equippingWeapon) run("frames 1");
  // With equipping over and the bullets set, a reload can start. The T check below confirms that,
  // so R doing nothing is down to its binding.
  weapons->setBullets(5, 90);
  // R is tried first, because after T the reloading flag would already be set.
  run("key r down; frames 2; key r up; frames 1");
  EXPECT_FALSE(weapons->reloading) << "R no longer reloads";
  run("key t down; frames 2; key t up; frames 1");
  EXPECT_TRUE(weapons->reloading) << "T reloads";
}

TEST_F(ControlsScreenTest, AGamepadButtonBindsOnlyTheGamepadSide) {
  bind("Use Gamepad", "gamepad button b");
  EXPECT_EQ(labelOf("Use Gamepad"), "B");
  EXPECT_EQ(labelOf("Use Keyboard"), "E") << "the keyboard keeps its key";

  // A trigger pull binds too, and the stick still walks beside a bound button.
  bind("Move up Gamepad", "gamepad button dpup");
  // The label names both inputs: the D-pad button is added beside the stick and does not replace
  // it.
  EXPECT_EQ(labelOf("Move up Gamepad"), "Left stick / D-pad up");
  // Written out because bind() appends "down" and "up", while a trigger takes a value: 1 pulls it
  // and 0 lets it go.
  run("call \"Reload Gamepad.BindingButton.press\"; frames 1; gamepad trigger left 1; frames 1; "
      "gamepad trigger left 0; frames 1");
  EXPECT_EQ(labelOf("Reload Gamepad"), "Left trigger");

  restartKeepingWarnings();
  run("map House Normal; frames 2; gamepad button b down");
  EXPECT_TRUE(held("Use"));
  // B is let go before A goes down, so a held Use could only come from A.
  run("gamepad button b up; gamepad button a down");
  EXPECT_FALSE(held("Use")) << "A no longer uses";
}

TEST_F(ControlsScreenTest, AControlTakenFromAnotherActionSwapsAndSaysSo) {
  // Use starts on E and Reload on R. Giving R to Use hands E to Reload, so neither action is left
  // without a key.
  bind("Use Keyboard", "key r");
  EXPECT_EQ(labelOf("Use Keyboard"), "R");
  EXPECT_EQ(labelOf("Reload Keyboard"), "E");
  EXPECT_EQ(message(), "R moved from Reload to Use; Reload now uses E");

  // The pause key stays: Pause rebinds its second key only.
  bind("Pause Keyboard", "key o");
  EXPECT_EQ(labelOf("Pause Keyboard"), "Escape / O");

  run("call Controls.ControlsScreen.resetToDefaults; frames 1");
  EXPECT_EQ(labelOf("Use Keyboard"), "E");
  EXPECT_EQ(labelOf("Pause Keyboard"), "Escape / P");
  // Bindings are stored as differences from the defaults, so a reset leaves an empty object. A
  // missing preference would read "?" instead.
  EXPECT_EQ(engine().preferences->getString("InputBindings", "?"), "{}");
}

TEST_F(ControlsScreenTest, EscapeCancelsTheWaitAndStaysOnTheScreen) {
  run("call \"Reload Keyboard.BindingButton.press\"; frames 1");
  EXPECT_TRUE(screen().prompt.get()->activeInHierarchy());
  EXPECT_EQ(labelOf("Reload Keyboard"), "...");
  run("key Escape down; frames 1; key Escape up; frames 1");
  EXPECT_FALSE(screen().prompt.get()->activeInHierarchy());
  EXPECT_TRUE(engine().world.find("Controls")) << "Escape did not go back a screen";
  EXPECT_EQ(labelOf("Reload Keyboard"), "R");

  // Leaving the screen while waiting gives the keys back to the menu.
  run("call \"Reload Keyboard.BindingButton.press\"; frames 1; call \"MainMenu Canvas.MainMenuScript.back\"; "
      "frames 1");
  // If the wait outlived the screen, the T pressed next would be taken as the new Reload key; the
  // empty override list shows that it was not.
  EXPECT_FALSE(engine().input.capturing());
  run("key t down; frames 1; key t up; frames 1");
  EXPECT_EQ(engine().input.bindingOverrides().slots.size(), 0u);
}

TEST_F(ControlsScreenTest, BadStoredControlsFallBackWithOneWarning) {
  struct Case {
    const char* what;
    // Encoded twice: the outer JSON is a text whose content is the stored JSON, hence the escaped
    // quotes. Parsing once in the loop removes the outer layer.
    const char* stored;  // JSON of the preference's value
    const char* reload;  // what Reload's keyboard slot shows after the start
  };
  // Only the row with a good entry expects T: the unknown action is skipped and the valid Reload
  // binding beside it still counts. The other rows keep the default R.
  const Case cases[] = {
      {"no JSON", R"("{keyboard")", "R"},
      {"not a text", "42", "R"},
      {"an unknown action beside a good one", R"("{\"keyboard\": {\"Reload\": [\"t\"], \"Jump\": [\"j\"]}}")", "T"},
      {"an unknown key name", R"("{\"keyboard\": {\"Reload\": [\"Tee\"]}}")", "R"},
      {"a wrong type", R"("{\"keyboard\": {\"Reload\": \"t\"}}")", "R"},
      {"the pause key taken", R"("{\"keyboard\": {\"Reload\": [\"escape\"]}}")", "R"},
      {"a gamepad name on the keyboard", R"("{\"keyboard\": {\"Reload\": [\"rightshoulder\"]}}")", "R"},
      {"bad sticks", R"("{\"sise\": 2}")", "R"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The row is recognised by its description, so renaming "bad sticks" would send its value to
    // the wrong preference.
    const char* key = std::string(c.what) == "bad sticks" ? "TouchSticks" : "InputBindings";
    auto& prefs = *engine().preferences;
    // A number cannot go through setString, so this row is stored as a float where a text is
    // expected.
    if (std::string(c.stored) == "42") prefs.setFloat(key, 42);
    else prefs.setString(key, nlohmann::json::parse(c.stored).get<std::string>());
    // Written out before the restart, which has to read the bad value back from the data folder.
    prefs.flush();
    restartKeepingWarnings();
    // Exactly one warning, however many entries are bad. As a fatal check it also guards the index
    // on the next line, and it ends the whole test at the first row that fails.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find(key), std::string::npos) << warnings_[0];
    openControls();
    EXPECT_EQ(labelOf("Reload Keyboard"), c.reload);
    EXPECT_EQ(labelOf("Use Keyboard"), "E");
    // Both preferences are reset, whichever one this row used, so that the next start warns about
    // its own row only.
    engine().preferences->setString("InputBindings", "");
    engine().preferences->setString("TouchSticks", "");
    engine().preferences->flush();
  }
}

TEST_F(ControlsScreenTest, TheSticksTakeTheirSizeAndPlaceFromTheScreenAndThePreferences) {
  eng::Input& input = engine().input;
  // Measured before anything changes, so the test compares ratios and needs no fixed radius.
  const float standard = input.moveJoystick().radius();
  run("call Controls.ControlsScreen.showSticks; frames 1");
  auto* size = screen().stickSizeSlider.get()->get<eng::UISlider>();
  EXPECT_FLOAT_EQ(size->value, 1);
  // The slider's value is a factor on the standard size, so 1.5 gives one and a half times the
  // radius and the label "150 %".
  size->setValue(1.5f);
  EXPECT_NEAR(input.moveJoystick().radius(), 1.5f * standard, 1e-3f) << "the preview follows at once";
  EXPECT_EQ(screen().stickSizeValue.get()->get<eng::UIText>()->text, "150 %");
  screen().swapSticksToggle.get()->get<eng::UIToggle>()->setIsOn(true);

  restartKeepingWarnings();
  run("map House Normal; frames 2");
  // Fetched from engine() again, because `input` above was taken before the restart.
  EXPECT_NEAR(engine().input.moveJoystick().radius(), 1.5f * standard, 1e-3f);
  EXPECT_GT(engine().input.moveJoystick().centre().x, engine().input.shootJoystick().centre().x)
      << "left-handed: the move stick on the right";
}

}  // namespace
}  // namespace game::testing
