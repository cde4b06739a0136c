// The player's rebinding laid over the default bindings: what a rebind takes
// from other actions, what the stored form keeps and sets aside, and how
// Input catches the control to bind.
#include "engine/input/binding_overrides.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"

namespace eng {
namespace {

using Names = std::vector<std::string>;

// Every test lays its own overrides over this one set, which is never changed. The controls
// expected below, such as E for Use and R for Reload, come from it.
const InputBindings kDefaults = InputBindings::defaults();

// Direction 0 names a button; 1 or -1 names one side of an axis, since each side is bound
// separately.
BindingSlot keyboard(const char* name, int direction = 0) { return {name, direction, BindingDevice::Keyboard}; }
BindingSlot gamepad(const char* name, int direction = 0) { return {name, direction, BindingDevice::Gamepad}; }

TEST(BindingOverrides, ARebindTakesTheControlFromAnotherActionAndSwapsWhenThatOneIsLeftBare) {
  BindingOverrides o;
  // E belongs to Use alone: Use takes Reload's R.
  RebindResult r = o.rebind(kDefaults, keyboard("Reload"), "e");
  ASSERT_TRUE(r.tookFrom);
  EXPECT_EQ(*r.tookFrom, keyboard("Use"));
  EXPECT_EQ(o.controls(kDefaults, keyboard("Reload")), Names{"e"});
  // Losing E would leave Use with no key, so it receives the R that Reload gives up. A slot that
  // still has another key gets nothing in exchange.
  EXPECT_EQ(o.controls(kDefaults, keyboard("Use")), Names{"r"});

  // The right arrow is one of two keys walking right: that one keeps D.
  r = o.rebind(kDefaults, keyboard("CraftingMenu"), "right");
  ASSERT_TRUE(r.tookFrom);
  EXPECT_EQ(*r.tookFrom, keyboard("Horizontal", 1));
  // Walking right had D and the right arrow. It loses only the arrow and is not handed
  // CraftingMenu's old key.
  EXPECT_EQ(o.controls(kDefaults, keyboard("Horizontal", 1)), Names{"d"});

  // The keyboard and the gamepad are apart: X on the pad keeps Reload.
  r = o.rebind(kDefaults, keyboard("SwitchWeapon"), "x");
  EXPECT_FALSE(r.tookFrom);
  // The letter X on the keyboard and the X button on the pad share a name, so the device in the
  // slot has to tell them apart.
  EXPECT_EQ(o.controls(kDefaults, gamepad("Reload")), Names{"x"});

  // Binding a slot back to its default leaves no override for it.
  o.rebind(kDefaults, keyboard("SwitchWeapon"), "q");
  // Storing no entry means the slot goes on following the defaults.
  EXPECT_FALSE(o.slots.contains(keyboard("SwitchWeapon")));
}

TEST(BindingOverrides, LockedKeysAndTheMouseStayWhereTheDefaultsPutThem) {
  BindingOverrides o;
  // Escape is locked to Pause in the defaults. The rebind is refused and lockedBy names the action
  // that holds the key.
  RebindResult r = o.rebind(kDefaults, keyboard("Reload"), "escape");
  EXPECT_EQ(r.lockedBy, "Pause");
  EXPECT_TRUE(o.slots.empty()) << "a refused rebind changes nothing";

  o.rebind(kDefaults, keyboard("Pause"), "o");
  o.rebind(kDefaults, keyboard("Fire1"), "f");
  InputBindings b = o.apply(kDefaults);
  // A locked key is kept beside the new one, so Pause answers to both Escape and O. Fire1 has no
  // locked key, so its new key stands alone, next to the untouched mouse button.
  EXPECT_EQ(b.findButton("Pause")->keys, (Names{"escape", "o"}));
  EXPECT_EQ(b.findButton("Fire1")->keys, Names{"f"});
  EXPECT_EQ(b.findButton("Fire1")->mouseButtons, std::vector<int>{1});
  EXPECT_EQ(b.findButton("Fire1")->gamepadAxes, Names{"righttrigger"}) << "the keyboard leaves the pad alone";
}

TEST(BindingOverrides, GamepadButtonsAndTriggersBindButtonsAndAxisDirections) {
  BindingOverrides o;
  o.rebind(kDefaults, gamepad("Reload"), "lefttrigger");
  o.rebind(kDefaults, gamepad("Vertical", 1), "dpup");
  Input in(kDefaults);
  in.setBindingOverrides(o);
  in.beginFrame();

  // The trigger is an axis bound to a button, so a pull of 0.9 has to count as a press.
  in.setGamepadAxis("lefttrigger", 0.9f);
  EXPECT_TRUE(in.buttonDown("Reload"));
  in.setGamepadButton("x", true);
  // The trigger is let go so that X is the only control held when Reload is checked.
  in.setGamepadAxis("lefttrigger", 0);
  EXPECT_FALSE(in.button("Reload")) << "X no longer reloads";

  in.setGamepadButton("dpup", true);
  // A button has no partial travel, so it drives its side of the axis to the full 1 at once.
  EXPECT_EQ(in.axis("Vertical"), 1);
  EXPECT_EQ(in.axisRaw("Vertical"), 1);
  in.setGamepadButton("dpup", false);
  // The vertical stick is inverted for this axis, so pushing it to -1 reads as 1. A rebind of the
  // direction adds a pad button and leaves the stick bound.
  in.setGamepadAxis("lefty", -1);  // The stick still walks.
  EXPECT_EQ(in.axis("Vertical"), 1);
}

TEST(BindingOverrides, TheStoredFormReadsBackAndBadEntriesKeepTheirDefaults) {
  BindingOverrides o;
  o.rebind(kDefaults, keyboard("Reload"), "t");
  o.rebind(kDefaults, gamepad("Horizontal", -1), "dpleft");
  std::vector<std::string> problems;
  // A stored form that reads back equal shows that nothing was lost, including the device and the
  // negative axis direction.
  EXPECT_EQ(BindingOverrides::parse(o.toJson(), kDefaults, problems), o);
  EXPECT_TRUE(problems.empty());
  EXPECT_TRUE(BindingOverrides::parse("", kDefaults, problems).slots.empty());
  EXPECT_TRUE(problems.empty()) << "nothing stored is no problem";

  struct Case {
    const char* stored;
    const char* problem;
  };
  // Each row beside a good entry, Reload on T, that must survive it.
  const Case cases[] = {
      {R"("Relaod": ["t"])", "no such button"},
      {R"("Vertical": ["t"])", "no such button"},  // An axis needs its direction.
      {R"("Use": ["notakey"])", "is no key"},
      {R"("Use": "e")", "list of names"},
      {R"("Use": [])", "list of names"},
      {R"("Use": [5])", "must hold names"},
      {R"("Use": ["escape"])", "always stays on Pause"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    problems.clear();
    // A row becomes, for example, {"keyboard": {"Reload": ["T"], "Use": "e"}}. The capital T also
    // checks that stored names are folded to lower case.
    std::string text = std::string(R"({"keyboard": {"Reload": ["T"], )") + c.stored + "}}";
    BindingOverrides read = BindingOverrides::parse(text, kDefaults, problems);
    // Each bad entry is reported once and then skipped, so Reload keeps its override and Use stays
    // on its default E.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    EXPECT_EQ(read.controls(kDefaults, keyboard("Reload")), Names{"t"});
    EXPECT_EQ(read.controls(kDefaults, keyboard("Use")), Names{"e"});
  }
  // Here nothing can be kept, because the text, the device or its only entry is wrong. The result
  // is an empty set of overrides with one problem, not an exception.
  const Case whole[] = {
      {R"({"keyboard": )", "not valid JSON"},
      {"[1]", "not a JSON object"},
      {R"({"mouse": {}})", "unknown device"},
      {R"({"gamepad": ["a"]})", "must be an object"},
      {R"({"gamepad": {"Use": ["t"]}})", "is no gamepad button"},
  };
  for (const Case& c : whole) {
    SCOPED_TRACE(c.stored);
    problems.clear();
    EXPECT_TRUE(BindingOverrides::parse(c.stored, kDefaults, problems).slots.empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
  }
}

class CaptureTest : public ::testing::Test {
 protected:
  // Presses are judged per frame, so each test starts inside one.
  void SetUp() override { in.beginFrame(); }
  Input in;
};

TEST_F(CaptureTest, TheNextKeyIsCaughtAndReachesNothingElse) {
  in.setKey("Return", true);  // The press that opened the prompt, still held.
  in.beginCapture(BindingDevice::Keyboard);
  // A key already down cannot be caught. Otherwise the Return that opened the prompt would bind
  // itself.
  in.setKey("Return", true);  // Key repeat: not a new press.
  in.setGamepadButton("a", true);
  EXPECT_FALSE(in.takeCaptured()) << "a keyboard capture waits for a key";
  EXPECT_FALSE(in.gamepadButtonDown("a")) << "swallowed while waiting";
  in.setKey("R", true);
  // Taking the control empties the result, so a second call returns nothing. The capture is
  // already over, yet R does not count as held.
  std::optional<CapturedControl> caught = in.takeCaptured();
  ASSERT_TRUE(caught);
  EXPECT_FALSE(caught->cancelled);
  EXPECT_EQ(caught->control, "r");
  EXPECT_FALSE(in.capturing());
  EXPECT_FALSE(in.keyDown("r"));
  EXPECT_FALSE(in.button("Reload")) << "the caught key does not reload";
  EXPECT_FALSE(in.takeCaptured()) << "handed out once";

  // The key has to be released first, because another press while it is down would only be a
  // repeat.
  in.setKey("r", false);
  in.setKey("r", true);
  EXPECT_TRUE(in.buttonDown("Reload")) << "after the capture keys act again";
}

TEST_F(CaptureTest, EscapeOrBackCancelWithoutReachingTheMenu) {
  // Escape cancels a gamepad capture and Back cancels a keyboard one, so the player can leave the
  // prompt from either device.
  for (BindingDevice device : {BindingDevice::Keyboard, BindingDevice::Gamepad}) {
    in.beginCapture(device);
    in.setKey("Escape", true);
    std::optional<CapturedControl> caught = in.takeCaptured();
    ASSERT_TRUE(caught);
    EXPECT_TRUE(caught->cancelled);
    EXPECT_FALSE(in.keyDown("escape"));
    EXPECT_FALSE(in.button("Pause"));
    // Without the release, the Escape of the second pass would be a repeat and would not cancel.
    in.setKey("Escape", false);

    in.beginCapture(device);
    in.setGamepadButton("back", true);
    ASSERT_TRUE(in.takeCaptured());
    in.setGamepadButton("back", false);
  }
}

TEST_F(CaptureTest, AGamepadCaptureCatchesButtonsAndTriggerPulls) {
  in.beginCapture(BindingDevice::Gamepad);
  in.setKey("t", true);
  in.setGamepadAxis("leftx", 1);  // Sticks are not bindable.
  // A light touch of 0.3 is not yet a pull, while 0.8 is. This keeps a resting finger from being
  // bound.
  in.setGamepadAxis("lefttrigger", 0.3f);
  EXPECT_FALSE(in.takeCaptured());
  in.setGamepadAxis("lefttrigger", 0.8f);
  std::optional<CapturedControl> caught = in.takeCaptured();
  ASSERT_TRUE(caught);
  EXPECT_EQ(caught->control, "lefttrigger");

  in.beginCapture(BindingDevice::Gamepad);
  in.setGamepadButton("dpup", true);
  caught = in.takeCaptured();
  ASSERT_TRUE(caught);
  EXPECT_EQ(caught->control, "dpup");
}

TEST_F(CaptureTest, RebindingWhileAKeyIsHeldGivesNoPressButKeepsConsoleOverrides) {
  in.setKey("t", true);
  ASSERT_TRUE(in.overrideButton("Use", true));
  // The new frame ends the one in which T and the override were pressed, so a buttonDown seen
  // later could come only from the rebind.
  in.beginFrame();
  BindingOverrides o;
  o.rebind(kDefaults, keyboard("Reload"), "t");
  in.setBindingOverrides(o);
  // Reload takes over the state of T, which is already held, without reporting a press that the
  // player never made. The later release is still reported, so hold and release stay in step.
  EXPECT_TRUE(in.button("Reload"));
  EXPECT_FALSE(in.buttonDown("Reload"));
  // The override set before the rebind still holds Use down, so laying new bindings must not reset
  // it.
  EXPECT_TRUE(in.button("Use"));
  in.setKey("t", false);
  EXPECT_TRUE(in.buttonUp("Reload"));
}

}  // namespace
}  // namespace eng
