/*
 * Turns raw reports of keys, mouse, gamepad and touches into named buttons with per-frame edges
 * and named axes. Feeding calls update the sets of held controls, then refreshButtons() compares
 * each button's sources with its last state and records presses and releases. Axes keep no such
 * state: they are worked out from the held controls when asked. beginFrame() has to run before a
 * frame's events, since edges gather until it clears them. During a capture, new key and gamepad
 * button presses go to catchControl() instead.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/device_names.h"

namespace eng {

namespace {

float sign(float v) { return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f; }

}  // namespace

Input::Input(InputBindings bindings) { setBindings(std::move(bindings)); }

void Input::setBindings(InputBindings bindings) {
  defaults_ = std::move(bindings);
  buttonOverrides_.clear();
  axisOverrides_.clear();
  rebuildBindings();
}

void Input::setBindingOverrides(BindingOverrides overrides) {
  overrides_ = std::move(overrides);
  rebuildBindings();
}

void Input::rebuildBindings() {
  bindings_ = overrides_.apply(defaults_);
  std::erase_if(buttonOverrides_, [this](const std::string& name) { return !bindings_.buttons.contains(name); });
  std::erase_if(axisOverrides_, [this](const auto& entry) { return !bindings_.axes.contains(entry.first); });
  std::map<std::string, ButtonState, std::less<>> was = std::move(buttons_);
  buttons_.clear();
  // A control already held under the new bindings shows as held, without a
  // press, and a button held before keeps this frame's edges.
  for (const auto& [name, binding] : bindings_.buttons) {
    ButtonState state;
    if (auto it = was.find(name); it != was.end()) state = it->second;
    // The held flag is set directly instead of through refreshButtons(), which would see false
    // turn to true and record a press. Each bound name gets an entry here, and refreshButtons()
    // relies on that: its at() throws on a name missing from bindings_.
    state.held = bindingHeld(name, binding);
    buttons_[name] = state;
  }
}

void Input::beginCapture(BindingDevice device) {
  capture_ = device;
  captured_.reset();
}

void Input::cancelCapture() {
  capture_.reset();
  captured_.reset();
}

std::optional<CapturedControl> Input::takeCaptured() { return std::exchange(captured_, std::nullopt); }

// Callers check capture_ first, since it is dereferenced here. The cancel control ends a capture
// of either device, so Escape also stops one waiting for the gamepad. A press from the other
// device records nothing and leaves the capture running.
void Input::catchControl(BindingDevice device, const std::string& name, bool cancel) {
  if (cancel) captured_ = CapturedControl{true, {}};
  else if (device == *capture_) captured_ = CapturedControl{false, name};
  else return;
  capture_.reset();
}

void Input::beginFrame() {
  for (auto& [name, state] : buttons_) state.pressed = state.released = false;
  keysPressed_.clear();
  mousePressed_ = mouseReleased_ = 0;
  gamepadPressed_.clear();
  wheel_ = 0;
  // Lifted touches go before the loop below, which would otherwise turn Ended into Stationary and
  // keep them in the list for good.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.beganThisFrame = false;
  }
}

void Input::setKey(std::string_view keyName, bool down) {
  std::string key = foldName(keyName);
  if (down) {
    lastUsed_ = InputKind::KeyboardMouse;
    pointerLast_ = false;
    // Only a key that was up counts as a new press, so one held since before the capture can
    // repeat without being caught. A caught or swallowed press returns before reaching keysHeld_,
    // so the bound buttons do not see it.
    if (capture_ && !keysHeld_.contains(key))
      return catchControl(BindingDevice::Keyboard, key, key == kCaptureCancelKey);
    if (keysHeld_.insert(key).second) keysPressed_.insert(key);
  } else {
    keysHeld_.erase(key);
  }
  refreshButtons();
}

void Input::setMouseButton(int button, bool down) {
  if (button < 1 || button > 5) return;
  unsigned bit = 1u << (button - 1);
  bool was = (mouseButtons_ & bit) != 0;
  // Presses and releases are added to the frame's masks and not taken back, so a down and an up
  // between two beginFrame() calls leave the bit set in both.
  if (down && !was) mousePressed_ |= bit;
  if (!down && was) mouseReleased_ |= bit;
  mouseButtons_ = down ? mouseButtons_ | bit : mouseButtons_ & ~bit;
  if (down) {
    lastUsed_ = InputKind::KeyboardMouse;
    pointerLast_ = true;
  }
  refreshButtons();
}

void Input::setMousePosition(Vec2 pixels) {
  // The first report is where the pointer happened to be when the window
  // opened under it, not a hand on the mouse.
  if (mouseKnown_ && pixels != mouse_) {
    lastUsed_ = InputKind::KeyboardMouse;
    pointerLast_ = true;
  }
  mouseKnown_ = true;
  mouse_ = pixels;
}

void Input::scrollWheel(float steps) {
  wheel_ += steps;
  if (steps != 0) lastUsed_ = InputKind::KeyboardMouse;
}

void Input::setGamepadButton(std::string_view name, bool down) {
  std::string button = foldName(name);
  if (down) {
    lastUsed_ = InputKind::Gamepad;
    if (capture_ && !gamepadButtons_.contains(button))
      return catchControl(BindingDevice::Gamepad, button, button == kCaptureCancelButton);
    if (gamepadButtons_.insert(button).second) gamepadPressed_.insert(button);
  } else {
    gamepadButtons_.erase(button);
  }
  refreshButtons();
}

bool Input::gamepadButton(std::string_view name) const { return gamepadButtons_.contains(foldName(name)); }

bool Input::gamepadButtonDown(std::string_view name) const { return gamepadPressed_.contains(foldName(name)); }

void Input::setGamepadAxis(std::string_view name, float value) {
  std::string axis = foldName(name);
  // Read before the new value is stored, since the capture test below needs a crossing of the
  // threshold: a trigger already pulled when the capture began is caught only after it has been
  // let up and pulled again.
  const float was = gamepadAxis(axis);
  gamepadAxes_[axis] = std::clamp(value, -1.0f, 1.0f);
  if (capture_ && isTriggerName(axis) && value > kAxisPressThreshold && was <= kAxisPressThreshold)
    catchControl(BindingDevice::Gamepad, axis, false);
  // A resting stick drifts a little; only a deliberate push counts as use.
  if (std::abs(value) > kAxisDeadZone) lastUsed_ = InputKind::Gamepad;
  refreshButtons();
}

void Input::setGamepadConnected(bool connected) {
  gamepadConnected_ = connected;
  if (!connected) {
    gamepadButtons_.clear();
    gamepadAxes_.clear();
    refreshButtons();
  }
}

void Input::touchDown(std::int64_t id, Vec2 pixels) {
  lastUsed_ = InputKind::Touch;
  if (Touch* t = findTouch(id)) {
    // The id came back without its lift being seen: start it afresh.
    moveStick_.touchEnded(id);
    shootStick_.touchEnded(id);
    *t = {id, pixels, TouchPhase::Began, true};
  } else {
    touches_.push_back({id, pixels, TouchPhase::Began, true});
  }
  if (touchClaimedElsewhere && touchClaimedElsewhere(pixels)) return;
  // The move stick is asked first, and the shoot stick only gets a touch that the move stick
  // turned down.
  if (!moveStick_.touchBegan(id, pixels)) shootStick_.touchBegan(id, pixels);
}

void Input::touchMove(std::int64_t id, Vec2 pixels) {
  Touch* t = findTouch(id);
  if (!t || t->phase == TouchPhase::Ended) return;
  t->position = pixels;
  // A touch that began this frame keeps Began so the start is never missed.
  if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
  moveStick_.touchMoved(id, pixels);
  shootStick_.touchMoved(id, pixels);
}

void Input::touchUp(std::int64_t id, Vec2 pixels) {
  Touch* t = findTouch(id);
  if (!t) return;
  t->position = pixels;
  t->phase = TouchPhase::Ended;
  moveStick_.touchEnded(id);
  shootStick_.touchEnded(id);
}

void Input::releaseAll() {
  keysHeld_.clear();
  // The held bits must be copied to the released mask before they are cleared, or mouseButtonUp()
  // would miss these releases.
  mouseReleased_ |= mouseButtons_;
  mouseButtons_ = 0;
  gamepadButtons_.clear();
  refreshButtons();
}

bool Input::overrideButton(std::string_view name, bool down) {
  auto it = bindings_.buttons.find(name);
  if (it == bindings_.buttons.end()) return false;
  if (down) {
    buttonOverrides_.insert(it->first);
  } else {
    buttonOverrides_.erase(it->first);
  }
  refreshButtons();
  return true;
}

bool Input::overrideAxis(std::string_view name, float value) {
  auto it = bindings_.axes.find(name);
  if (it == bindings_.axes.end()) return false;
  axisOverrides_[it->first] = std::clamp(value, -1.0f, 1.0f);
  return true;
}

void Input::clearAxisOverride(std::string_view name) {
  if (auto it = axisOverrides_.find(name); it != axisOverrides_.end()) axisOverrides_.erase(it);
}

bool Input::buttonDown(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.pressed;
}

bool Input::button(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.held;
}

bool Input::buttonUp(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.released;
}

float Input::axisRaw(std::string_view name) const {
  // An override wins by being present, not by its value, so one set to 0 silences the devices.
  if (auto it = axisOverrides_.find(name); it != axisOverrides_.end()) return sign(it->second);
  const AxisBinding* binding = bindings_.findAxis(name);
  if (!binding) return 0;
  // Each source decides only when it is not 0. Opposite keys held together sum to 0 and so hand
  // over to the gamepad.
  if (float keys = keyAxis(*binding); keys != 0) return keys;
  if (float pad = padAxis(*binding); pad != 0) return pad;
  // A stick at 0.4 comes out of stickAxis() as 0.2, which axis() returns as it is and this turns
  // into 1.
  return sign(stickAxis(*binding));
}

float Input::axis(std::string_view name) const {
  if (auto it = axisOverrides_.find(name); it != axisOverrides_.end()) return it->second;
  const AxisBinding* binding = bindings_.findAxis(name);
  if (!binding) return 0;
  if (float keys = keyAxis(*binding); keys != 0) return keys;
  if (float pad = padAxis(*binding); pad != 0) return pad;
  return stickAxis(*binding);
}

bool Input::keyHeld(std::string_view keyName) const { return keysHeld_.contains(foldName(keyName)); }

bool Input::keyDown(std::string_view keyName) const { return keysPressed_.contains(foldName(keyName)); }

void Input::setMovementAxes(std::string horizontal, std::string vertical) {
  movementAxes_[0] = std::move(horizontal);
  movementAxes_[1] = std::move(vertical);
}

bool Input::movementKeyHeld() const {
  for (const std::string& axisName : movementAxes_)
    if (const AxisBinding* b = bindings_.findAxis(axisName);
        b && (anyKeyHeld(b->positiveKeys) || anyKeyHeld(b->negativeKeys)))
      return true;
  return false;
}

bool Input::mouseButton(int button) const {
  return button >= 1 && button <= 5 && (mouseButtons_ & (1u << (button - 1))) != 0;
}

bool Input::mouseButtonDown(int button) const {
  return button >= 1 && button <= 5 && (mousePressed_ & (1u << (button - 1))) != 0;
}

bool Input::mouseButtonUp(int button) const {
  return button >= 1 && button <= 5 && (mouseReleased_ & (1u << (button - 1))) != 0;
}

void Input::setPlatform(Platform platform) {
  platform_ = platform;
  if (isPhone()) lastUsed_ = InputKind::Touch;
}

float Input::gamepadAxis(std::string_view name) const {
  auto it = gamepadAxes_.find(foldName(name));
  return it == gamepadAxes_.end() ? 0.0f : it->second;
}

Vec2 Input::gamepadStick(Stick stick) const {
  bool left = stick == Stick::Left;
  Vec2 v{gamepadAxis(left ? "leftx" : "rightx"), -gamepadAxis(left ? "lefty" : "righty")};
  float len = v.length();
  // The dead zone applies to the length of the deflection, not to each axis. Returning here also
  // keeps len from being 0 in the division below. With x at 0.6 and y at 0, scaled is (0.6 - 0.2)
  // / 0.8 = 0.5, so the result is 0.5 along x.
  if (len < kStickDeadZone) return {};
  // Rescale so the output grows from 0 at the dead zone to 1 at the rim
  // instead of jumping to 0.2 as the stick leaves the middle.
  float scaled = std::min((len - kStickDeadZone) / (1 - kStickDeadZone), 1.0f);
  return v * (scaled / len);
}

void Input::layoutJoysticks(float width, float height) {
  screen_ = {width, height};
  placeJoysticks();
}

void Input::setTouchStickLayout(const TouchStickLayout& layout) {
  stickLayout_ = layout;
  placeJoysticks();
}

void Input::placeJoysticks() {
  const float width = screen_.x, height = screen_.y;
  // Until layoutJoysticks() has given a screen size there is nothing to place; a stick layout set
  // earlier is kept and used then.
  if (width <= 0 || height <= 0) return;
  const TouchStickLayout& l = stickLayout_;
  const float size = std::clamp(l.size, kMinStickSize, kMaxStickSize);
  const float radius = kStickRadius * size * std::min(width, height);
  // A big stick near the edge would hang off the screen: its rim stays on it.
  const float fromSide =
      std::min(std::max(std::clamp(l.side, kMinStickSide, kMaxStickSide) * width, radius), width / 2);
  // With a radius of 100 on a screen 800 wide, a side distance of 60 becomes 100, and the cap at
  // width / 2 keeps the centre of a base out of the other half.
  const float fromBottom = std::max(std::clamp(l.height, kMinStickHeight, kMaxStickHeight) * height, radius);
  // Swapping only changes which stick gets which half. The bases stay mirrored: 100 from the side
  // on a width of 800 puts them at 100 and 700.
  VirtualJoystick& left = l.swapped ? shootStick_ : moveStick_;
  VirtualJoystick& right = l.swapped ? moveStick_ : shootStick_;
  left.setCaptureArea({0, 0, width / 2, height});
  left.setBase({fromSide, height - fromBottom}, radius);
  right.setCaptureArea({width / 2, 0, width / 2, height});
  right.setBase({width - fromSide, height - fromBottom}, radius);
}

// Names in a binding are compared as they stand with the folded names in the held sets, so
// bindings have to hold folded names. An axis counts by its signed value, so a stick pushed to -1
// does not hold a button bound to it.
bool Input::bindingHeld(const std::string& name, const ButtonBinding& binding) const {
  if (buttonOverrides_.contains(name)) return true;
  for (const auto& key : binding.keys)
    if (keysHeld_.contains(key)) return true;
  for (int button : binding.mouseButtons)
    if (mouseButton(button)) return true;
  for (const auto& button : binding.gamepadButtons)
    if (gamepadButtons_.contains(button)) return true;
  for (const auto& axis : binding.gamepadAxes)
    if (gamepadAxis(axis) > kAxisPressThreshold) return true;
  return false;
}

// Edges belong to the button as a whole: with Pause on both escape and p, pressing p while escape
// is held gives no second press, and the release comes when the last of them goes up.
void Input::refreshButtons() {
  for (auto& [name, state] : buttons_) {
    bool held = bindingHeld(name, bindings_.buttons.at(name));
    if (held && !state.held) state.pressed = true;
    if (!held && state.held) state.released = true;
    state.held = held;
  }
}

bool Input::anyKeyHeld(const std::vector<std::string>& keys) const {
  return std::any_of(keys.begin(), keys.end(), [this](const std::string& k) { return keysHeld_.contains(k); });
}

bool Input::gamepadControlHeld(const std::vector<std::string>& controls) const {
  return std::any_of(controls.begin(), controls.end(), [this](const std::string& c) {
    return gamepadButtons_.contains(c) || (isTriggerName(c) && gamepadAxis(c) > kAxisPressThreshold);
  });
}

float Input::padAxis(const AxisBinding& binding) const {
  return (gamepadControlHeld(binding.positiveGamepad) ? 1.0f : 0.0f) -
         (gamepadControlHeld(binding.negativeGamepad) ? 1.0f : 0.0f);
}

float Input::keyAxis(const AxisBinding& binding) const {
  return (anyKeyHeld(binding.positiveKeys) ? 1.0f : 0.0f) - (anyKeyHeld(binding.negativeKeys) ? 1.0f : 0.0f);
}

float Input::stickAxis(const AxisBinding& binding) const {
  if (binding.gamepadAxis.empty()) return 0;
  float v = gamepadAxis(binding.gamepadAxis);
  if (binding.invertGamepad) v = -v;
  if (std::abs(v) <= kAxisDeadZone) return 0;
  // Starts the output at 0 on the edge of the dead zone: a value of -0.625 gives -(0.625 - 0.25) /
  // 0.75 = -0.5, and -1 gives -1.
  return sign(v) * (std::abs(v) - kAxisDeadZone) / (1 - kAxisDeadZone);
}

Touch* Input::findTouch(std::int64_t id) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
  return it == touches_.end() ? nullptr : &*it;
}

}  // namespace eng
