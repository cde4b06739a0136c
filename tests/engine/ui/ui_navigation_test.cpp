// Keyboard and gamepad focus: moving to the nearest control in a direction,
// pressing the focused one, stepping a slider, and which canvas has the focus.
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_widgets.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using eng::Vec2;

class UINavigationTest : public UITest {
 protected:
  // The base set-up comes first because the probe is created in the world it provides.
  void SetUp() override {
    UITest::SetUp();
    probe = world().create("menu")->add<Probe>();
  }
  // Each button passes its own name to the shared probe's record operation, so probe->calls lists
  // the pressed buttons in order. The position is the button's centre in reference pixels, with y
  // up.
  eng::UIButton* button(eng::Entity* parent, const std::string& name, Vec2 at) {
    eng::Entity* e = box(name, parent, at, {160, 80});
    e->add<eng::UIImage>();
    auto* b = e->add<eng::UIButton>();
    b->target = &probe->entity();
    b->onClick = "Probe.record";
    b->argument = name;
    return b;
  }
  std::string focusName() {
    eng::UISelectable* f = eng::UISystem::current()->focus();
    return f ? f->entity().name() : "";
  }
  Probe* probe = nullptr;
};

TEST_F(UINavigationTest, FocusMovesToTheNearestControlInThePressedDirection) {
  //   A   B   C
  //   D   E
  //       F
  eng::Entity* c = canvas();
  for (auto [name, at] : std::vector<std::pair<std::string, Vec2>>{
           {"A", {-400, 200}}, {"B", {0, 200}}, {"C", {400, 200}}, {"D", {-400, 0}}, {"E", {0, 0}}, {"F", {0, -300}}})
    button(c, name, at);
  frames();
  struct Case {
    const char* from;
    const char* key;
    const char* to;
  };
  // Up, Down and Right are tried as arrows, A and W as the letter keys for left and up. From E,
  // Right finds nothing in its own row and takes C, which lies diagonally up and right. From C
  // nothing lies further right, so the focus stays where it is.
  for (Case k : {Case{"E", "Up", "B"}, Case{"E", "A", "D"}, Case{"E", "Down", "F"}, Case{"E", "Right", "C"},
                 Case{"D", "Right", "E"}, Case{"F", "W", "E"}, Case{"C", "Right", "C"}}) {
    // Selecting the start directly keeps the cases independent of where the previous one ended.
    world().find(k.from)->get<eng::UIButton>()->select();
    key(k.key);
    EXPECT_EQ(focusName(), k.to) << k.key << " from " << k.from;
  }
  world().find("E")->get<eng::UIButton>()->select();
  key("Return");
  key("Space");
  // Each key gives one call, so its release adds none, and the focus moves above called nothing.
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"E", "E"}));
}

TEST_F(UINavigationTest, TheFirstPressShowsTheFocusAndAFocusedButtonLooksHovered) {
  eng::Entity* c = canvas();
  eng::UIButton* first = button(c, "first", {0, 100});
  button(c, "second", {0, -100});
  frames();
  key("Down");
  EXPECT_EQ(focusName(), "first") << "the first press only shows where the focus is";
  EXPECT_EQ(first->tint(true), first->hoverColor);
  key("Down");
  EXPECT_EQ(focusName(), "second");
  EXPECT_EQ(first->tint(true), first->normalColor);
  // Two flat buttons are two shapes; the focused one gains a frame of four
  // sides, so the focus shows by shape and not by tint alone.
  frames();
  EXPECT_EQ(renderer().stats().shapes, 2 + 4) << "a frame around the focus while steering by keys";
  // Both points lie clear of the two buttons, so the mouse hovers nothing: moving it hides the
  // frame but leaves the focus on "second". Only the click further down clears that.
  input().setMousePosition(screen({300, 300}));
  frames();
  input().setMousePosition(screen({310, 300}));
  frames();
  EXPECT_EQ(focusName(), "second");
  EXPECT_EQ(renderer().stats().shapes, 2) << "no frame once the mouse moves";

  input().setMouseButton(1, true);
  frames();
  input().setMouseButton(1, false);
  frames();
  EXPECT_EQ(focusName(), "") << "using the mouse drops the keyboard focus";
}

TEST_F(UINavigationTest, WithNothingFocusedEnterSpaceOrTheGamepadsAPressTheFirstButton) {
  eng::Entity* c = canvas();
  // A toggle above the buttons is not a button: the first press skips it.
  eng::Entity* t = box("sound", c, {0, 300}, {160, 80});
  t->add<eng::UIImage>();
  auto* toggle = t->add<eng::UIToggle>();
  eng::UIButton* play = button(c, "play", {0, 100});
  button(c, "quit", {0, -100});
  frames();
  for (const char* how : {"Return", "Space", "pad a"}) {
    // The press in the previous round left the focus on "play", so without this reset later rounds
    // would only test pressing a focused button.
    eng::UISystem::current()->setFocus(nullptr);
    probe->calls.clear();
    if (std::string(how) == "pad a") {
      uiStep([&] { input().setGamepadButton("a", true); });
      uiStep([&] { input().setGamepadButton("a", false); });
    } else {
      key(how);
    }
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"play"})) << how;
    EXPECT_EQ(focusName(), "play") << how;
  }
  // Still off after all three rounds, so none of the presses reached the toggle.
  EXPECT_FALSE(toggle->isOn);
  play->interactable = false;
  eng::UISystem::current()->setFocus(nullptr);
  probe->calls.clear();
  key("Return");
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"quit"})) << "a locked button is passed over";
}

TEST_F(UINavigationTest, OnlyTheTopmostNavigableCanvasAndUsableControlsTakeTheFocus) {
  eng::Entity* menu = canvas(0);
  button(menu, "menu", {0, 0});
  eng::Entity* hud = canvas(10);
  hud->get<eng::Canvas>()->navigation = false;
  button(hud, "hud", {0, 200});
  eng::Entity* pause = canvas(5);
  eng::UIButton* locked = button(pause, "locked", {0, 100});
  locked->interactable = false;
  button(pause, "resume", {0, -100});
  frames();
  // The canvas with order 10 is on top but opts out of navigation, so the one with order 5 gets
  // the focus. The first press lands on "resume" because "locked", though higher up, is not
  // interactable; the second finds nothing else above and stays.
  key("Up");
  EXPECT_EQ(focusName(), "resume");
  key("Up");
  EXPECT_EQ(focusName(), "resume") << "a non-interactable button is skipped";
  pause->setActive(false);
  frames();
  key("Return");
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"menu"}))
      << "the focus left with its canvas; Enter presses the menu's first button";
  // Enter has already put the focus on "menu", and no other control on this canvas can take it.
  key("Up");
  EXPECT_EQ(focusName(), "menu");
}

TEST_F(UINavigationTest, LeftAndRightStepAFocusedSliderUpAndDownLeaveIt) {
  eng::Entity* c = canvas();
  button(c, "above", {0, 200});
  eng::Entity* e = box("slider", c, {}, {600, 60});
  auto* slider = e->add<eng::UISlider>();
  slider->maxValue = 10;
  slider->value = 5;
  slider->wholeNumbers = true;
  frames();
  slider->select();
  key("Right");
  EXPECT_FLOAT_EQ(slider->value, 6);
  // Whole numbers step by 1, so Left and then A bring 6 down to 4.
  key("Left");
  key("A");
  EXPECT_FLOAT_EQ(slider->value, 4);
  slider->wholeNumbers = false;
  slider->value = 9.5f;
  // A tenth of the range 0 to 10 is 1, and 9.5 + 1 passes the maximum, so the value stops at 10.
  key("D");
  EXPECT_FLOAT_EQ(slider->value, 10) << "a tenth of the range, clamped";
  key("Up");
  EXPECT_EQ(focusName(), "above");
}

TEST_F(UINavigationTest, TheLeftStickMovesTheFocusOncePerPush) {
  eng::Entity* c = canvas();
  button(c, "left", {-300, 0})->select();
  button(c, "middle", {0, 0});
  button(c, "right", {300, 0});
  frames();
  input().setGamepadConnected(true);
  input().setGamepadAxis("leftx", 0.9f);
  // Three frames with the stick held would reach "right" if every frame counted. The focus starts
  // on "left", so this push already moves it instead of only showing it. The return to 0 below is
  // what lets the next push count.
  frames(3);
  EXPECT_EQ(focusName(), "middle") << "held, the stick counts once";
  input().setGamepadAxis("leftx", 0);
  frames();
  input().setGamepadAxis("leftx", 0.9f);
  frames();
  EXPECT_EQ(focusName(), "right");
}

}  // namespace
}  // namespace ui_test
