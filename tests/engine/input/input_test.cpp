/*
 * Feeds key, mouse, touch and gamepad reports into an Input and checks what its named buttons,
 * axes and raw queries answer afterwards. Calls to beginFrame() mark the frame boundaries: edges,
 * wheel travel and ended touches last until the next one, while held state carries over. Tests
 * that set no bindings rely on the default ones, such as E for Use and mouse button 1 for Fire1,
 * so changing those defaults breaks expectations here. Tables that need a clean start build a new
 * Input for each row.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace eng {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { in.beginFrame(); }

  // The three answers for one button, compared as a unit so that a failure covers the whole state.
  // The order is down, held, up, and the brace lists in the tests depend on it.
  struct Edges {
    bool down, held, up;
    bool operator==(const Edges&) const = default;
  };
  Edges edges(const char* button) const { return {in.buttonDown(button), in.button(button), in.buttonUp(button)}; }

  Input in;
};

TEST_F(InputTest, ButtonEdgesLastOneFrame) {
  in.setKey("E", true);
  EXPECT_EQ(edges("Use"), (Edges{true, true, false}));
  in.beginFrame();
  EXPECT_EQ(edges("Use"), (Edges{false, true, false}));
  in.setKey("E", true);  // Key repeat is not a new press.
  EXPECT_EQ(edges("Use"), (Edges{false, true, false}));
  // Pressed as "E" and released as "e": both spellings must reach the same key, or Use would stay
  // held.
  in.setKey("e", false);
  EXPECT_EQ(edges("Use"), (Edges{false, false, true}));
  in.beginFrame();
  EXPECT_EQ(edges("Use"), (Edges{false, false, false}));
}

// Press and release arrive with no beginFrame() between them. Held is already false, so a caller
// that polls only button() would miss the tap; the two edges still report it.
TEST_F(InputTest, TapWithinOneFrameShowsBothEdges) {
  in.setMouseButton(1, true);
  in.setMouseButton(1, false);
  EXPECT_EQ(edges("Fire1"), (Edges{true, false, true}));
}

// Pause has three sources here: Escape, P and the gamepad's start button. Adding a source to a
// held button gives no second down edge, and the up edge waits until the last source lets go.
TEST_F(InputTest, ButtonStaysHeldWhileAnyBoundSourceIs) {
  in.setKey("Escape", true);
  in.beginFrame();
  in.setKey("P", true);
  in.setGamepadButton("start", true);
  EXPECT_EQ(edges("Pause"), (Edges{false, true, false}));
  in.setKey("Escape", false);
  in.setKey("P", false);
  EXPECT_EQ(edges("Pause"), (Edges{false, true, false}));
  in.setGamepadButton("start", false);
  EXPECT_EQ(edges("Pause"), (Edges{false, false, true}));
}

// The trigger is an analogue axis that also acts as a source for Fire1. 0.4 is not enough to press
// it and 0.9 is, and crossing over gives a normal down edge.
TEST_F(InputTest, TriggerHoldsFire1PastThreshold) {
  in.setGamepadConnected(true);
  in.setGamepadAxis("righttrigger", 0.4f);
  EXPECT_FALSE(in.button("Fire1"));
  in.setGamepadAxis("righttrigger", 0.9f);
  EXPECT_TRUE(in.buttonDown("Fire1"));
}

TEST_F(InputTest, UnpluggingTheGamepadReleasesItsButtons) {
  in.setGamepadConnected(true);
  in.setGamepadButton("a", true);
  in.setGamepadAxis("leftx", 1);
  in.beginFrame();
  // No release events are sent for the button or the stick, so the disconnect itself has to clear
  // both. Otherwise Use would stay held and the axis would stay at 1.
  in.setGamepadConnected(false);
  EXPECT_FALSE(in.gamepadConnected());
  EXPECT_EQ(edges("Use"), (Edges{false, false, true}));
  EXPECT_EQ(in.axis("Horizontal"), 0);
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverythingWithUpEdges) {
  in.setKey("Q", true);
  in.setMouseButton(1, true);
  in.beginFrame();
  // Letting go this way must look like real releases, with up edges, so that code waiting for
  // buttonUp() still gets its signal.
  in.releaseAll();
  EXPECT_EQ(edges("SwitchWeapon"), (Edges{false, false, true}));
  EXPECT_EQ(edges("Fire1"), (Edges{false, false, true}));
  EXPECT_FALSE(in.keyHeld("Q"));
}

TEST_F(InputTest, KeysAreCaseInsensitiveWithPerFrameDown) {
  in.setKey("Left", true);
  EXPECT_TRUE(in.keyHeld("LEFT"));
  EXPECT_TRUE(in.keyDown("left"));
  in.beginFrame();
  EXPECT_TRUE(in.keyHeld("left"));
  EXPECT_FALSE(in.keyDown("left"));
}

TEST_F(InputTest, MovementKeys) {
  in.setMovementAxes("Horizontal", "Vertical");
  for (const char* key : {"W", "A", "S", "D", "Up", "Down", "Left", "Right"}) {
    Input fresh;
    fresh.setMovementAxes("Horizontal", "Vertical");
    fresh.setKey(key, true);
    EXPECT_TRUE(fresh.movementKeyHeld()) << key;
    // Without setMovementAxes() no key counts as movement, even though the same keys are bound to
    // axes by default.
    Input unnamed;
    unnamed.setKey(key, true);
    EXPECT_FALSE(unnamed.movementKeyHeld()) << key << " before the movement axes are named";
  }
  in.setKey("E", true);
  in.setKey("Space", true);
  EXPECT_FALSE(in.movementKeyHeld());
  // Movement keys are whatever the axes are bound to.
  InputBindings rebound = InputBindings::defaults();
  // Replaces the whole Horizontal entry, so D drops out of the movement keys and J comes in.
  // Changing the bindings is enough; there is no fixed list of movement keys to keep in step.
  rebound.axes["Horizontal"] = AxisBinding{{"l"}, {"j"}, "leftx", false};
  Input custom(rebound);
  custom.setMovementAxes("Horizontal", "Vertical");
  custom.setKey("D", true);
  EXPECT_FALSE(custom.movementKeyHeld());
  custom.setKey("J", true);
  EXPECT_TRUE(custom.movementKeyHeld());
}

// Opposite keys cancel, and two keys for the same direction do not add up: D with Right gives 1,
// not 2. For keys axis() equals axisRaw(), so there is no smoothing over time.
TEST_F(InputTest, RawAxesFromKeys) {
  struct Case {
    std::vector<std::string> keys;
    float horizontal, vertical;
  };
  const Case cases[] = {
      {{}, 0, 0},         {{"D"}, 1, 0},         {{"Left"}, -1, 0},
      {{"A", "D"}, 0, 0}, {{"Left", "D"}, 0, 0}, {{"D", "Right"}, 1, 0},
      {{"W", "D"}, 1, 1}, {{"S"}, 0, -1},        {{"Up", "Down", "A"}, -1, 0},
  };
  for (const Case& c : cases) {
    Input fresh;
    std::string held;
    for (const auto& k : c.keys) {
      fresh.setKey(k, true);
      held += k + " ";
    }
    EXPECT_EQ(fresh.axisRaw("Horizontal"), c.horizontal) << held;
    EXPECT_EQ(fresh.axisRaw("Vertical"), c.vertical) << held;
    EXPECT_EQ(fresh.axis("Horizontal"), c.horizontal) << held;
  }
}

TEST_F(InputTest, StickAxesHaveADeadZoneAndUpIsPositive) {
  struct Case {
    const char* axis;
    float value, raw, analog;
  };
  const Case cases[] = {
      {"leftx", 0.2f, 0, 0}, {"leftx", -0.25f, 0, 0},     {"leftx", 0.4f, 1, 0.2f},
      {"leftx", -1, -1, -1}, {"lefty", -0.625f, 1, 0.5f}, {"lefty", 1, -1, -1},
  };
  for (const Case& c : cases) {
    Input fresh;
    fresh.setGamepadConnected(true);
    fresh.setGamepadAxis(c.axis, c.value);
    const char* named = std::string(c.axis) == "leftx" ? "Horizontal" : "Vertical";
    EXPECT_EQ(fresh.axisRaw(named), c.raw) << c.axis << " " << c.value;
    EXPECT_NEAR(fresh.axis(named), c.analog, 1e-5f) << c.axis << " " << c.value;
  }
}

// The key replaces the stick rather than adding to it: A against a stick at 0.9 gives -1, not
// -0.1.
TEST_F(InputTest, KeysWinOverTheStick) {
  in.setGamepadConnected(true);
  in.setGamepadAxis("leftx", 0.9f);
  in.setKey("A", true);
  EXPECT_EQ(in.axisRaw("Horizontal"), -1);
  EXPECT_EQ(in.axis("Horizontal"), -1);
}

// Here the dead zone works on the length of the stick vector, and the numbers fit a zone of 0.2.
// (0.1, 0.1) has length 0.14 and reads as zero; 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. At full tilt
// the length is 1, so the direction passes through with only y flipped.
TEST_F(InputTest, GamepadStickRadialDeadZone) {
  in.setGamepadConnected(true);
  in.setGamepadAxis("leftx", 0.1f);
  in.setGamepadAxis("lefty", 0.1f);
  EXPECT_EQ(in.gamepadStick(Stick::Left), Vec2{});

  in.setGamepadAxis("leftx", 0.6f);  // Each axis alone would pass; the length decides.
  in.setGamepadAxis("lefty", 0);
  Vec2 v = in.gamepadStick(Stick::Left);
  EXPECT_NEAR(v.x, 0.5f, 1e-5f);
  EXPECT_EQ(v.y, 0);

  in.setGamepadAxis("rightx", -0.6f);
  in.setGamepadAxis("righty", -0.8f);  // Pushed up and left, full tilt.
  v = in.gamepadStick(Stick::Right);
  EXPECT_NEAR(v.x, -0.6f, 1e-5f);
  EXPECT_NEAR(v.y, 0.8f, 1e-5f);
}

// An override is one more source beside the devices: dropping it while the mouse is down gives no
// up edge. The return value tells whether the button name is bound, so Jump gives false.
TEST_F(InputTest, ButtonOverrideBehavesLikeABoundKey) {
  EXPECT_TRUE(in.overrideButton("Fire1", true));
  EXPECT_EQ(edges("Fire1"), (Edges{true, true, false}));
  in.beginFrame();
  EXPECT_EQ(edges("Fire1"), (Edges{false, true, false}));
  in.setMouseButton(1, true);
  in.overrideButton("Fire1", false);
  EXPECT_EQ(edges("Fire1"), (Edges{false, true, false}));  // The mouse still holds it.
  in.setMouseButton(1, false);
  EXPECT_EQ(edges("Fire1"), (Edges{false, false, true}));
  EXPECT_FALSE(in.overrideButton("Jump", true));
}

TEST_F(InputTest, AxisOverrideReplacesDevicesUntilCleared) {
  in.setKey("D", true);
  EXPECT_TRUE(in.overrideAxis("Horizontal", -0.5f));
  EXPECT_EQ(in.axis("Horizontal"), -0.5f);
  // The raw reading keeps only the sign of the override, so -0.5 becomes -1. D is held throughout
  // and has no say until the override is cleared.
  EXPECT_EQ(in.axisRaw("Horizontal"), -1);
  EXPECT_TRUE(in.overrideAxis("Vertical", 7));
  // Overrides are clamped to the range of a real axis, so 7 reads as 1.
  EXPECT_EQ(in.axis("Vertical"), 1);
  in.clearAxisOverride("Horizontal");
  EXPECT_EQ(in.axis("Horizontal"), 1);
  EXPECT_FALSE(in.overrideAxis("Sideways", 1));
}

TEST_F(InputTest, UnknownNamesReadAsNothing) {
  in.setKey("Space", true);
  EXPECT_FALSE(in.button("Jump"));
  EXPECT_FALSE(in.buttonDown("Jump"));
  EXPECT_FALSE(in.buttonUp("Jump"));
  EXPECT_EQ(in.axis("Sideways"), 0);
  EXPECT_EQ(in.axisRaw("Sideways"), 0);
  EXPECT_FALSE(in.mouseButton(9));
  in.setMouseButton(9, true);  // Ignored, not undefined behaviour.
  in.clearAxisOverride("Sideways");
}

TEST_F(InputTest, NewBindingsTakeEffectWithoutAPress) {
  in.setKey("Space", true);
  in.setBindings(InputBindings::parse(R"({"buttons": {"Jump": {"keys": ["space"]}}, "axes": {}})", "test"));
  // Space was already down when the bindings changed. Jump therefore reads as held but has no down
  // edge, so a rebind cannot trigger an action by itself.
  EXPECT_EQ(edges("Jump"), (Edges{false, true, false}));
  EXPECT_FALSE(in.button("Use"));
}

TEST_F(InputTest, TouchPhasesAcrossFrames) {
  in.touchDown(7, {10, 10});
  in.touchMove(7, {12, 10});  // Still Began: the start must not be missed.
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.touch(0).position, (Vec2{12, 10}));

  in.beginFrame();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
  in.touchDown(8, {50, 50});
  in.touchMove(7, {20, 10});
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.touch(1).phase, TouchPhase::Began);

  in.beginFrame();
  // A lifted touch stays in the list as Ended for the rest of the frame. The next beginFrame()
  // removes it and touch 8 moves from index 1 to 0, so follow a finger by id, not by index.
  in.touchUp(7, {21, 10});
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(in.touch(1).phase, TouchPhase::Stationary);

  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).id, 8);
  in.touchMove(99, {0, 0});  // Unknown touches are ignored.
  in.touchUp(99, {0, 0});
  EXPECT_EQ(in.touchCount(), 1);
}

TEST_F(InputTest, MouseAndWheel) {
  in.setMousePosition({320, 40});
  in.scrollWheel(1);
  in.scrollWheel(2);
  in.setMouseButton(3, true);
  EXPECT_EQ(in.mousePosition(), (Vec2{320, 40}));
  // Wheel steps within one frame add up, 1 + 2 = 3, and beginFrame() sets the sum back to 0.
  EXPECT_EQ(in.mouseWheel(), 3);
  EXPECT_TRUE(in.mouseButton(3));
  EXPECT_FALSE(in.button("Fire1"));  // The right button is not bound.
  in.beginFrame();
  EXPECT_EQ(in.mouseWheel(), 0);
}

TEST_F(InputTest, AMouseClickBetweenTwoFramesLeavesBothEdges) {
  in.setMouseButton(1, true);
  in.setMouseButton(1, false);
  EXPECT_TRUE(in.mouseButtonDown(1));
  EXPECT_TRUE(in.mouseButtonUp(1));
  EXPECT_FALSE(in.mouseButton(1));
  EXPECT_FALSE(in.mouseButtonDown(2));
  in.beginFrame();
  EXPECT_FALSE(in.mouseButtonDown(1));
  EXPECT_FALSE(in.mouseButtonUp(1));
}

TEST_F(InputTest, TheLastInputInUseFollowsWhatThePlayerTouched) {
  EXPECT_EQ(in.lastUsed(), InputKind::KeyboardMouse);
  in.setLastUsed(InputKind::Touch);
  in.setMousePosition({300, 200});
  EXPECT_EQ(in.lastUsed(), InputKind::Touch) << "the first pointer report is where a new window found it";
  struct Case {
    const char* what;
    std::function<void()> use;
    InputKind kind;
  };
  // The cases share one Input and build on each other, so their order matters. Each must switch
  // away from the kind before it; the click presses gamepad button b first because the mouse move
  // has already left KeyboardMouse in place.
  for (const Case& k :
       std::vector<Case>{{"a gamepad button", [&] { in.setGamepadButton("a", true); }, InputKind::Gamepad},
                         {"a key", [&] { in.setKey("W", true); }, InputKind::KeyboardMouse},
                         {"a stick pushed", [&] { in.setGamepadAxis("leftx", 0.8f); }, InputKind::Gamepad},
                         {"a finger",
                          [&] {
                            in.touchDown(3, {10, 10});
                          },
                          InputKind::Touch},
                         {"the mouse moved",
                          [&] {
                            in.setMousePosition({5, 5});
                          },
                          InputKind::KeyboardMouse},
                         {"a click", [&] { in.setGamepadButton("b", true), in.setMouseButton(1, true); },
                          InputKind::KeyboardMouse}}) {
    k.use();
    EXPECT_EQ(in.lastUsed(), k.kind) << k.what;
  }
  in.setGamepadAxis("leftx", 0.1f);
  in.setKey("W", false);
  in.setMousePosition({5, 5});
  EXPECT_EQ(in.lastUsed(), InputKind::KeyboardMouse) << "drift, a release and a still mouse change nothing";
  in.setPlatform(Platform::Android);
  EXPECT_EQ(in.lastUsed(), InputKind::Touch) << "a phone starts in touch";
}

TEST_F(InputTest, Platform) {
  EXPECT_EQ(in.platform(), Platform::Desktop);
  EXPECT_FALSE(in.isPhone());
  in.setPlatform(Platform::IPhone);
  EXPECT_TRUE(in.isPhone());
  in.setPlatform(Platform::Android);
  EXPECT_TRUE(in.isPhone());
}

}  // namespace
}  // namespace eng
