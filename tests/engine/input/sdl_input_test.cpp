/*
 * Builds SDL events by hand, passes them through SdlInputAdapter::handle() and reads the outcome
 * from an Input. The adapter turns SDL's key codes, mouse buttons, finger positions and controller
 * values into the names and units Input takes. No test calls beginFrame(), so edges and ended
 * touches stay visible to the end of each test.
 */
#include "engine/input/sdl_input.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Synthetic events straight into the adapter: no SDL_Init, no window.
class SdlInputTest : public ::testing::Test {
 protected:
  void send(SDL_Event e) { adapter.handle(e, in); }

  void key(SDL_Keycode sym, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    send(e);
  }

  // SDL_Event is a union, so the type must match the member filled in. A which of 0 stands for an
  // ordinary mouse here.
  void mouseButton(Uint8 button, bool down, Sint32 x, Sint32 y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    send(e);
  }

  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    send(e);
  }

  Input in;
  SdlInputAdapter adapter;
};

TEST_F(SdlInputTest, KeysArriveByName) {
  key(SDLK_w, true);
  key(SDLK_LEFT, true);
  EXPECT_TRUE(in.keyHeld("W"));
  EXPECT_EQ(in.axisRaw("Vertical"), 1);
  EXPECT_EQ(in.axisRaw("Horizontal"), -1);
  key(SDLK_ESCAPE, true);
  EXPECT_TRUE(in.buttonDown("Pause"));
  key(SDLK_ESCAPE, false);
  EXPECT_TRUE(in.buttonUp("Pause"));
}

TEST_F(SdlInputTest, MouseButtonsButNotTouchMouse) {
  // SDL marks mouse events it makes up from touches with this id. They must be dropped, or a tap
  // would also fire as a left click.
  mouseButton(SDL_BUTTON_LEFT, true, 30, 40, SDL_TOUCH_MOUSEID);
  EXPECT_FALSE(in.button("Fire1"));
  mouseButton(SDL_BUTTON_LEFT, true, 10, 20);
  EXPECT_TRUE(in.buttonDown("Fire1"));
  EXPECT_EQ(in.mousePosition(), (Vec2{10, 20}));

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  // Flipped scrolling reverses the sign, so y = 1 arrives as -1.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  send(wheel);
  EXPECT_EQ(in.mouseWheel(), -1);
}

TEST_F(SdlInputTest, FingersAreScaledToTheWindowAndReachTheSticks) {
  adapter.setWindowSize(800, 600);
  in.layoutJoysticks(800, 600);
  // SDL gives finger positions as fractions of the window: 0.9 * 800 = 720 and 0.5 * 600 = 300.
  // That is in the right half, where the shoot stick listens.
  finger(SDL_FINGERDOWN, 3, 0.9f, 0.5f);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_NEAR(in.touch(0).position.x, 720, 1e-3f);
  EXPECT_NEAR(in.touch(0).position.y, 300, 1e-3f);
  EXPECT_TRUE(in.shootJoystick().active());
  finger(SDL_FINGERUP, 3, 0.9f, 0.5f);
  EXPECT_FALSE(in.shootJoystick().active());

  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 400;
  resize.window.data2 = 200;
  send(resize);
  finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f);
  // The lifted finger still holds index 0, so the new one is at 1. Its x is 0.5 * 400 = 200, which
  // shows the resize event replaced the old width.
  EXPECT_NEAR(in.touch(1).position.x, 200, 1e-3f);
}

TEST_F(SdlInputTest, ControllerButtonsAndAxes) {
  in.setGamepadConnected(true);
  SDL_Event e{};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  send(e);
  EXPECT_TRUE(in.buttonDown("Use"));

  e = {};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // The negative end goes one step further than the positive one, 32767, yet the axis must read
  // exactly 1.
  e.caxis.value = -32768;  // Fully up.
  send(e);
  EXPECT_EQ(in.axis("Vertical"), 1);
  EXPECT_NEAR(in.gamepadStick(Stick::Left).y, 1, 1e-5f);
}

// A key let go while another window has focus sends no key-up here, so Reload would stick without
// this release.
TEST_F(SdlInputTest, LosingFocusReleasesHeldKeys) {
  key(SDLK_r, true);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  send(e);
  EXPECT_FALSE(in.button("Reload"));
  EXPECT_TRUE(in.buttonUp("Reload"));
}

TEST(SdlPlatform, ThisMachineIsADesktop) { EXPECT_EQ(sdlPlatform(), Platform::Desktop); }

}  // namespace
}  // namespace eng
