/*
 * Runs the waiting, rebinding and touch stick settings of the controls screen. waitForControl
 * opens a capture in the input service and remembers the button in waiting_; onFrame polls that
 * capture and passes what it caught to bind. Bindings and stick layout are changed as a copy,
 * given to the input service and then saved. Page changes, resets and hiding call cancelWait
 * first, so no capture goes on behind them.
 */
#include "game/frontend/controls/controls_screen.h"

#include <cmath>
#include <string>

#include "engine/input/input_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/component_of.h"
#include "game/flow/save_keys.h"
#include "game/frontend/controls/binding_button.h"
#include "game/frontend/controls/control_names.h"

namespace game {

namespace {

void show(const eng::EntityRef& ref, bool on) {
  if (eng::Entity* e = ref.get()) e->setActive(on);
}

void setText(const eng::EntityRef& ref, const std::string& text) {
  if (auto* t = componentOf<eng::UIText>(ref)) t->text = text;
}

// Rounds to the nearest whole number, halves upwards: 0.625 gives "63 %", where the cast alone
// would give 62.
std::string percent(float fraction) { return std::to_string(static_cast<int>(std::lround(fraction * 100))) + " %"; }

// Applies and saves the same overrides in one place, so the bindings in use and the stored ones do
// not drift apart. Both rebinding and resetting go through here.
void storeBindings(const eng::BindingOverrides& overrides) {
  eng::input().setBindingOverrides(overrides);
  saveKeys::write(saveKeys::kInputBindings, overrides.toJson());
}
}  // namespace

void ControlsScreen::describe(eng::ClassBuilder& c) {
  c.field("prompt", &ControlsScreen::prompt)
      .field("promptText", &ControlsScreen::promptText)
      .field("message", &ControlsScreen::message)
      .field("bindingsPage", &ControlsScreen::bindingsPage)
      .field("sticksPage", &ControlsScreen::sticksPage)
      .field("sticksTab", &ControlsScreen::sticksTab)
      .field("stickSizeSlider", &ControlsScreen::stickSizeSlider)
      .field("stickSideSlider", &ControlsScreen::stickSideSlider)
      .field("stickHeightSlider", &ControlsScreen::stickHeightSlider)
      .field("stickSizeValue", &ControlsScreen::stickSizeValue)
      .field("stickSideValue", &ControlsScreen::stickSideValue)
      .field("stickHeightValue", &ControlsScreen::stickHeightValue)
      .field("swapSticksToggle", &ControlsScreen::swapSticksToggle)
      .operation("cancelWait", &ControlsScreen::cancelWait)
      .operation("resetToDefaults", &ControlsScreen::resetToDefaults)
      .operation("showBindings", &ControlsScreen::showBindings)
      .operation("showSticks", &ControlsScreen::showSticks)
      .operation("setStickSize", &ControlsScreen::setStickSize)
      .operation("setStickSide", &ControlsScreen::setStickSide)
      .operation("setStickHeight", &ControlsScreen::setStickHeight)
      .operation("setSticksSwapped", &ControlsScreen::setSticksSwapped);
}
GRUBBLES_COMPONENT(ControlsScreen)

void ControlsScreen::onActivate() {
  // Clears what an earlier visit left in the message.
  say("");
  showBindings();
}

// Hiding the screen in the middle of a wait must end the capture, or the input service would go on
// waiting for a control with no prompt shown.
void ControlsScreen::onDeactivate() { cancelWait(); }

void ControlsScreen::waitForControl(BindingButton& button) {
  const bool keyboard = button.bindingSlot().device == eng::BindingDevice::Keyboard;
  eng::input().beginCapture(button.bindingSlot().device);
  // Pressing another button during a wait replaces this reference, so the control caught goes to
  // the button pressed last.
  waiting_ = eng::EntityRef(&button.entity());
  // The way out named is that of the device in hand, which may not be the one asked for.
  const bool padInHand = eng::input().lastUsed() == eng::InputKind::Gamepad;
  setText(promptText, (keyboard ? "Press a key for " : "Press a gamepad button for ") + button.action +
                          (padInHand ? "\nBack cancels" : "\nEscape cancels"));
  show(prompt, true);
  say("");
}

// With no wait on, the reference is empty and gives null, which equals no button's entity, so the
// answer is false.
bool ControlsScreen::waitingFor(const BindingButton& button) const { return waiting_.get() == &button.entity(); }

void ControlsScreen::cancelWait() {
  // The capture is cancelled only if a button is waiting, so this can be called at any time.
  // Clearing waiting_ also turns the button's label from "..." back to its binding.
  if (waiting_.get()) eng::input().cancelCapture();
  waiting_ = {};
  show(prompt, false);
}

void ControlsScreen::onFrame() {
  // Fetched before cancelWait empties waiting_, so that bind below still has its button.
  auto* button = componentOf<BindingButton>(waiting_);
  if (!button) return;
  eng::Input& input = eng::input();
  if (std::optional<eng::CapturedControl> caught = input.takeCaptured()) {
    cancelWait();
    // A cancelled capture also arrives as a result. It ends the wait like a caught control, but
    // binds nothing.
    if (!caught->cancelled) bind(*button, caught->control);
  } else if (!input.capturing()) {
    // The capture ended without giving a result. Without this branch the prompt would stay up and
    // the button would keep showing "...".
    cancelWait();
  }
}

void ControlsScreen::bind(BindingButton& button, const std::string& control) {
  const eng::Input& input = eng::input();
  const eng::InputBindings& defaults = input.defaultBindings();
  const eng::BindingSlot slot = button.bindingSlot();
  const bool keyboard = slot.device == eng::BindingDevice::Keyboard;
  const std::string name = keyboard ? keyLabel(control) : gamepadLabel(control);
  // The screen's name of the action behind a slot, from its binding button.
  auto actionOf = [this](const eng::BindingSlot& s) {
    // Searches the binding buttons of the world for one with the same slot. A slot that no button
    // shows is named by its key instead.
    for (const BindingButton* b : world().each<BindingButton>())
      if (b->bindingSlot() == s) return b->action;
    return s.key();
  };

  // rebind works on this copy. A refusal returns before storeBindings, so the bindings in use and
  // the stored ones stay as they were.
  eng::BindingOverrides overrides = input.bindingOverrides();
  eng::RebindResult result = overrides.rebind(defaults, slot, control);
  if (!result.lockedBy.empty()) {
    // Only the name of the holder is given, so a slot is built around it to look up its action:
    // direction 0, a button, on the device being bound.
    say(name + " always stays on " + actionOf({result.lockedBy, 0, slot.device}));
    return;
  }
  storeBindings(overrides);
  // If Reload is on R and Jump on Space, binding Space to Reload gives "Space moved from Jump to
  // Reload; Jump now uses R". The label is made from the changed copy, so it tells the new state.
  // When nothing was taken the message stays empty, as waitForControl cleared it.
  if (result.tookFrom)
    say(name + " moved from " + actionOf(*result.tookFrom) + " to " + button.action + "; " +
        actionOf(*result.tookFrom) + " now uses " + slotLabel(defaults, overrides, *result.tookFrom));
}

void ControlsScreen::resetToDefaults() {
  cancelWait();
  // The page in view decides what is reset; the other page's settings are left alone.
  if (eng::Entity* page = sticksPage.get(); page && page->activeInHierarchy()) {
    // The order matters: storeSticks and showSticksValues both read the layout back from the input
    // service, so the default has to be set there first.
    eng::input().setTouchStickLayout({});
    storeSticks();
    showSticksValues();
    say("The sticks are back as they were");
    return;
  }
  storeBindings({});
  say("Every control is back to its default");
}

void ControlsScreen::showBindings() {
  cancelWait();
  show(sticksPage, false);
  show(bindingsPage, true);
  // Asked each time this page is shown, so the tab follows whether touch controls are wanted at
  // that moment.
  show(sticksTab, eng::input().touchControlsWanted());
}

void ControlsScreen::showSticks() {
  cancelWait();
  show(bindingsPage, false);
  // The tab is hidden while its own page is open; showBindings decides anew whether to bring it
  // back.
  show(sticksTab, false);
  show(sticksPage, true);
  showSticksValues();
}

void ControlsScreen::showSticksValues() {
  // Read from the input service and not from the sliders, so the page shows the layout in use.
  const eng::TouchStickLayout& layout = eng::input().touchStickLayout();
  // Setting the controls' values here stores nothing: no change is called.
  if (auto* s = componentOf<eng::UISlider>(stickSizeSlider)) s->value = layout.size;
  if (auto* s = componentOf<eng::UISlider>(stickSideSlider)) s->value = layout.side;
  if (auto* s = componentOf<eng::UISlider>(stickHeightSlider)) s->value = layout.height;
  if (auto* t = componentOf<eng::UIToggle>(swapSticksToggle)) t->isOn = layout.swapped;
  setText(stickSizeValue, percent(layout.size));
  setText(stickSideValue, percent(layout.side));
  setText(stickHeightValue, percent(layout.height));
}

void ControlsScreen::storeSticks() {
  saveKeys::write(saveKeys::kTouchSticks, eng::input().touchStickLayout().toJson());
}

void ControlsScreen::setStickSize() { takeSlider(stickSizeSlider, &eng::TouchStickLayout::size); }
void ControlsScreen::setStickSide() { takeSlider(stickSideSlider, &eng::TouchStickLayout::side); }
void ControlsScreen::setStickHeight() { takeSlider(stickHeightSlider, &eng::TouchStickLayout::height); }

// The member pointer picks the field to change, which lets the three sliders share one body.
void ControlsScreen::takeSlider(const eng::EntityRef& sliderRef, float eng::TouchStickLayout::*field) {
  auto* slider = componentOf<eng::UISlider>(sliderRef);
  if (!slider) return;
  // Starts from the whole current layout, so moving one slider keeps the other two values and the
  // swap.
  eng::TouchStickLayout layout = eng::input().touchStickLayout();
  layout.*field = slider->value;
  eng::input().setTouchStickLayout(layout);
  storeSticks();
  // Brings the per cent text in line with the slider just moved.
  showSticksValues();
}

void ControlsScreen::setSticksSwapped() {
  auto* toggle = componentOf<eng::UIToggle>(swapSticksToggle);
  if (!toggle) return;
  eng::TouchStickLayout layout = eng::input().touchStickLayout();
  layout.swapped = toggle->isOn;
  eng::input().setTouchStickLayout(layout);
  // The per cent texts need no refresh here, as the swap changes none of the three values they
  // show.
  storeSticks();
}

void ControlsScreen::say(const std::string& text) { setText(message, text); }

}  // namespace game
