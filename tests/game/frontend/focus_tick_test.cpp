// The tick when the keys or the gamepad move the menu focus: once per step,
// on the main menu and on the pause and game-over screens, never when a
// screen opens or a key is merely held.
#include <string>
#include <utility>

#include "engine/app/engine.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/ui_system.h"
#include "frontend_fixture.h"
#include "game/frontend/game_over_screen.h"
#include "game/frontend/pause_screen.h"
#include "game/presentation/sound_manager.h"

namespace game::testing {
namespace {

class FocusTickTest : public FrontendTest {
 protected:
  /// Pool players sounding the tick now.
  int ticks() {
    SoundManager* sounds = SoundManager::Instance();
    if (!sounds) return -1;
    int n = 0;
    for (const eng::EntityRef& p : sounds->pooledObjects)
      if (auto* source = p.get() ? p.get()->get<eng::AudioSource>() : nullptr;
          source && source->clip == sounds->focusSound && source->isPlaying())
        ++n;
    return n;
  }
  /// Waits (in real frames, the screens may stop the game's time) until no tick sounds.
  void quiet() {
    for (int i = 0; i < 300 && ticks() > 0; ++i) run("frames 1");
    ASSERT_EQ(ticks(), 0);
  }
  /// The press and the let-go of a step by `how` ("key", "dpad" or "stick"),
  /// forward (down or right) or back, along the screen's rows or columns.
  static std::pair<std::string, std::string> step(const std::string& how, bool across, bool forward) {
    if (how == "key") {
      const std::string k = across ? (forward ? "Right" : "Left") : (forward ? "Down" : "Up");
      return {"key " + k + " down", "key " + k + " up"};
    }
    if (how == "dpad") {
      const std::string b = across ? (forward ? "dpright" : "dpleft") : (forward ? "dpdown" : "dpup");
      return {"gamepad button " + b + " down", "gamepad button " + b + " up"};
    }
    const std::string axis = across ? "leftx" : "lefty";  // SDL's lefty grows downwards
    return {"gamepad axis " + axis + (forward ? " 1" : " -1"), "gamepad axis " + axis + " 0"};
  }
  /// Steps the focus back and forth once by each way on the screen now shown, checking one tick each.
  void eachStepTicksOnce(const std::string& screen, bool across = false) {
    // A first step shows the focus (on the first control when nothing on
    // this screen had it); after that the steps go back and forth, so two
    // controls in a line are enough.
    run(step("key", across, true).first + "; frames 1; " + step("key", across, true).second + "; frames 1");
    bool forward = true;
    for (const char* how : {"key", "dpad", "stick"}) {
      quiet();
      const auto [down, up] = step(how, across, forward);
      forward = !forward;
      eng::UISelectable* before = eng::UISystem::current()->focus();
      ASSERT_NE(before, nullptr) << screen;
      run(down + "; frames 1");
      EXPECT_NE(eng::UISystem::current()->focus(), before) << screen << ", " << how << ": the focus moved";
      EXPECT_EQ(ticks(), 1) << screen << ", " << how;
      // Held for half a second: the tick ends and no other starts.
      run("frames 3");
      int later = 0;
      for (int i = 0; i < 27; ++i, run("frames 1")) later += ticks();
      EXPECT_EQ(later, 0) << screen << ", " << how << ": held, it ticks no more";
      run(up + "; frames 1");
    }
  }
};

TEST_F(FocusTickTest, EachStepOnTheMainMenuTicksOnceAndOpeningAScreenDoesNot) {
  run("menu; frames 3");
  quiet();
  run("frames 10");
  EXPECT_EQ(ticks(), 0) << "the menu's opening focus is silent";
  eachStepTicksOnce("the main screen");

  quiet();
  run("call \"MainMenu Canvas.MainMenuScript.open\" Settings; frames 3");
  EXPECT_EQ(ticks(), 0) << "opening a screen";
  eachStepTicksOnce("the settings");
  quiet();
  run("key Escape down; frames 1; key Escape up; frames 3");
  EXPECT_EQ(ticks(), 0) << "going back";
}

TEST_F(FocusTickTest, ThePauseAndGameOverScreensTick) {
  quiet();
  press("key Escape");
  ASSERT_TRUE(pause()->isOpen());
  EXPECT_EQ(ticks(), 0) << "opening the pause screen";
  eachStepTicksOnce("the pause screen");
  press("key Escape");
  run("wait 0.5");

  die();
  run("wait 3");
  ASSERT_TRUE(gameOver()->entity().activeInHierarchy());
  quiet();
  eachStepTicksOnce("the game-over screen", true);
}

TEST_F(FocusTickTest, AFocusThatCannotMoveStaysSilent) {
  // The pause screen's bottom button: down leads nowhere.
  press("key Escape");
  for (int i = 0; i < 6; ++i) press("key Down");
  eng::UISelectable* last = eng::UISystem::current()->focus();
  ASSERT_NE(last, nullptr);
  quiet();
  press("key Down");
  EXPECT_EQ(eng::UISystem::current()->focus(), last);
  EXPECT_EQ(ticks(), 0);
}

}  // namespace
}  // namespace game::testing
