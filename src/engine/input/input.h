#pragma once
// Everything the game reads of the player's hands: keys, mouse, one gamepad,
// touches and the two on-screen sticks, seen through named buttons and axes.
// Nothing here talks to SDL: the SDL adapter, the console and tests feed it,
// so a scripted or headless run sees exactly the input it was given.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/binding_overrides.h"
#include "engine/input/input_bindings.h"
#include "engine/input/touch_stick_layout.h"
#include "engine/input/virtual_joystick.h"

namespace eng {

enum class Platform { Desktop, Android, IPhone };
enum class Stick { Left, Right };
enum class TouchPhase { Began, Moved, Stationary, Ended };
/// The kind of device the player last used, for texts that name a control.
enum class InputKind { KeyboardMouse, Gamepad, Touch };

struct Touch {
  std::int64_t id = 0;  ///< Stable for the life of the touch.
  Vec2 position;        ///< Screen pixels, y down.
  TouchPhase phase = TouchPhase::Began;
  /// Began this frame, even when it has ended again already (a quick tap).
  bool beganThisFrame = true;
};

/// How a capture of the next control ended.
struct CapturedControl {
  bool cancelled = false;
  /// The key (folded) or gamepad button or trigger caught; empty when cancelled.
  std::string control;
};

/// While capturing, this key and this gamepad button cancel instead of being caught.
inline constexpr const char* kCaptureCancelKey = "escape";
inline constexpr const char* kCaptureCancelButton = "back";

// A stick axis inside this gives 0 on a named axis (0..1).
inline constexpr float kAxisDeadZone = 0.25f;
// A stick inside this radius reads as centred in gamepadStick() (0..1).
inline constexpr float kStickDeadZone = 0.2f;

class Input {
 public:
  explicit Input(InputBindings bindings = InputBindings::defaults());

  // Replaces the default bindings and drops the console overrides; the
  // player's binding overrides stay laid over them. A key already held under
  // the new bindings reads as held, without a press.
  void setBindings(InputBindings bindings);
  /// The bindings in force: the defaults with the player's overrides.
  const InputBindings& bindings() const { return bindings_; }
  const InputBindings& defaultBindings() const { return defaults_; }
  /// The player's rebinding, applied at once: a control held under the new
  /// bindings reads as held, without a press; console overrides stay.
  void setBindingOverrides(BindingOverrides overrides);
  const BindingOverrides& bindingOverrides() const { return overrides_; }

  // --- Catching a control to bind ------------------------------------------
  // Until it ends, the next new press of a key (for Keyboard) or of a gamepad
  // button or trigger (for Gamepad) is caught instead of reaching the game
  // or the UI; Escape or the gamepad's Back cancel. Other key and gamepad
  // presses are swallowed meanwhile; the mouse and touches go on as usual.
  void beginCapture(BindingDevice device);
  void cancelCapture();
  bool capturing() const { return capture_.has_value(); }
  /// How the capture ended, handed out once.
  std::optional<CapturedControl> takeCaptured();

  // --- Feeding -------------------------------------------------------------
  // Starts a frame: forgets last frame's presses and releases and ends touches
  // that lifted. Call once per frame before feeding that frame's events.
  void beginFrame();
  void setKey(std::string_view keyName, bool down);
  // 1 left, 2 middle, 3 right, 4 and 5 the side buttons; others are ignored.
  void setMouseButton(int button, bool down);
  void setMousePosition(Vec2 pixels);
  // Wheel steps, positive away from the user; summed over the frame.
  void scrollWheel(float steps);
  void setGamepadButton(std::string_view name, bool down);
  // value in -1..1 (triggers 0..1); SDL's stick y points down.
  void setGamepadAxis(std::string_view name, float value);
  // Unplugging releases every gamepad button and centres the sticks.
  void setGamepadConnected(bool connected);
  void touchDown(std::int64_t id, Vec2 pixels);
  /// Asked when a touch begins: true keeps it away from the on-screen sticks
  /// (it landed on an on-screen button).
  std::function<bool(Vec2 pixels)> touchClaimedElsewhere;
  void touchMove(std::int64_t id, Vec2 pixels);
  void touchUp(std::int64_t id, Vec2 pixels);
  // Lets go of every key and button (the window lost focus, so their releases
  // will never arrive).
  void releaseAll();

  // Console controls. A pressed override holds the button like a bound key,
  // with the same down and up edges; an axis override replaces what the
  // devices say until cleared. Return false for names that are not bound.
  bool overrideButton(std::string_view name, bool down);
  bool overrideAxis(std::string_view name, float value);
  void clearAxisOverride(std::string_view name);

  // --- Queries (unknown names read as released / 0) ------------------------
  bool buttonDown(std::string_view name) const;  ///< Went down this frame.
  bool button(std::string_view name) const;      ///< Held.
  bool buttonUp(std::string_view name) const;    ///< Went up this frame.
  // -1, 0 or +1: keys (both directions held cancel out), else the gamepad
  // stick's sign once past kAxisDeadZone.
  float axisRaw(std::string_view name) const;
  // -1..1: keys give ±1, else the stick rescaled to start after the dead zone.
  float axis(std::string_view name) const;
  bool keyHeld(std::string_view keyName) const;
  bool keyDown(std::string_view keyName) const;  ///< Went down this frame.
  // A key of either movement axis is held, even when opposite keys cancel out.
  bool movementKeyHeld() const;
  /// Names the axes whose keys count as walking (none until set).
  void setMovementAxes(std::string horizontal, std::string vertical);

  Vec2 mousePosition() const { return mouse_; }  ///< Screen pixels, y down.
  bool mouseButton(int button) const;            ///< Held.
  /// Went down (or up) at least once this frame, even if it came back before
  /// the frame saw it: a quick tap on a touchpad is both.
  bool mouseButtonDown(int button) const;
  bool mouseButtonUp(int button) const;
  float mouseWheel() const { return wheel_; }  ///< Steps this frame.

  bool gamepadConnected() const { return gamepadConnected_; }
  /// A gamepad button by SDL name ("a", "dpup", ...): held, and went down this frame.
  bool gamepadButton(std::string_view name) const;
  bool gamepadButtonDown(std::string_view name) const;
  // Stick deflection with y up, zero inside kStickDeadZone and reaching 1 at the rim.
  Vec2 gamepadStick(Stick stick) const;
  float gamepadAxis(std::string_view name) const;

  // Touches, including those that ended this frame.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }

  // Touches that begin on the left or right half of the screen drive these.
  VirtualJoystick& moveJoystick() { return moveStick_; }
  VirtualJoystick& shootJoystick() { return shootStick_; }
  const VirtualJoystick& moveJoystick() const { return moveStick_; }
  const VirtualJoystick& shootJoystick() const { return shootStick_; }
  // Places the sticks for a screen size (pixels): each takes one half, with
  // its base towards the lower outer corner as the stick layout says.
  void layoutJoysticks(float width, float height);
  /// The player's stick size and placement, applied at once.
  void setTouchStickLayout(const TouchStickLayout& layout);
  const TouchStickLayout& touchStickLayout() const { return stickLayout_; }

  Platform platform() const { return platform_; }
  /// Also makes touch the input in use on a phone.
  void setPlatform(Platform platform);
  bool isPhone() const { return platform_ != Platform::Desktop; }
  /// The on-screen sticks are drawn on phones, with --touch, or once the console drives one.
  bool touchControlsWanted() const { return touchForced_ || isPhone(); }
  void setTouchControlsForced(bool on) { touchForced_ = on; }

  /// What the player used last: a key, mouse move, click or wheel; a gamepad
  /// button or stick past its dead zone; or a touch. Console overrides leave it.
  InputKind lastUsed() const { return lastUsed_; }
  void setLastUsed(InputKind kind) { lastUsed_ = kind; }
  /// The keys or a gamepad, not a pointer, were used last: the player moves
  /// the UI focus and needs to see where it is.
  bool navigatingByKeys() const {
    return lastUsed_ == InputKind::Gamepad || (lastUsed_ == InputKind::KeyboardMouse && !pointerLast_);
  }

 private:
  struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;
  };

  bool bindingHeld(const std::string& name, const ButtonBinding& binding) const;
  // Re-reads every button from its sources and records edges; called after
  // anything a button can be bound to changes.
  void refreshButtons();
  bool anyKeyHeld(const std::vector<std::string>& keys) const;
  float keyAxis(const AxisBinding& binding) const;
  float stickAxis(const AxisBinding& binding) const;
  float padAxis(const AxisBinding& binding) const;
  bool gamepadControlHeld(const std::vector<std::string>& controls) const;
  Touch* findTouch(std::int64_t id);
  // Lays the overrides over the defaults; a control held stays held without a press.
  void rebuildBindings();
  void placeJoysticks();
  void catchControl(BindingDevice device, const std::string& name, bool cancel);

  InputBindings defaults_;
  BindingOverrides overrides_;
  InputBindings bindings_;
  std::string movementAxes_[2];
  bool touchForced_ = false;
  std::map<std::string, ButtonState, std::less<>> buttons_;
  std::set<std::string, std::less<>> buttonOverrides_;
  std::map<std::string, float, std::less<>> axisOverrides_;

  std::set<std::string, std::less<>> keysHeld_;
  std::set<std::string, std::less<>> keysPressed_;
  unsigned mouseButtons_ = 0;   // Bit n-1 for button n.
  unsigned mousePressed_ = 0;   // Went down this frame, same bits.
  unsigned mouseReleased_ = 0;  // Went up this frame.
  Vec2 mouse_;
  bool mouseKnown_ = false;  // A position has been reported.
  float wheel_ = 0;

  bool gamepadConnected_ = false;
  std::set<std::string, std::less<>> gamepadButtons_;
  std::set<std::string, std::less<>> gamepadPressed_;
  std::map<std::string, float, std::less<>> gamepadAxes_;

  std::vector<Touch> touches_;
  VirtualJoystick moveStick_;
  VirtualJoystick shootStick_;
  TouchStickLayout stickLayout_;
  Vec2 screen_;  // Pixels, as last laid out; zero before.
  std::optional<BindingDevice> capture_;
  std::optional<CapturedControl> captured_;
  Platform platform_ = Platform::Desktop;
  InputKind lastUsed_ = InputKind::KeyboardMouse;
  /// Of the keyboard and mouse, the mouse was used last (starts true: nobody
  /// has pressed a key yet, so no focus frame shows).
  bool pointerLast_ = true;
};

}  // namespace eng
