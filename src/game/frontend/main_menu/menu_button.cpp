/*
 * Turns pointer events and a per-frame check into text tints and sounds. onStart looks up the text
 * and the selectable; without a selectable the handlers return at once. The pointer handlers tint
 * on their event, while onFrame re-tints only when the button starts or stops taking presses. Both
 * kinds of press end in click, which only plays the sound.
 */
#include "game/frontend/main_menu/menu_button.h"

#include "engine/input/input_service.h"
#include "engine/scene/entity.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_selectable.h"
#include "engine/ui/ui_widgets.h"
#include "game/presentation/sound_manager.h"

namespace game {

namespace {
constexpr eng::Color kHoverGrey{0.65f, 0.65f, 0.65f, 1};
constexpr eng::Color kPressedGrey{0.5f, 0.5f, 0.5f, 1};

// Multiplies channel by channel, alpha included, so a white state colour leaves the text as it is.
eng::Color operator*(eng::Color a, eng::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void MenuButton::describe(eng::ClassBuilder& c) {
  c.field("baseColor", &MenuButton::baseColor)
      .field("interactableDelay", &MenuButton::interactableDelay)
      .field("clickSound", &MenuButton::clickSound)
      .field("clickVolume", &MenuButton::clickVolume)
      .field("hoverSound", &MenuButton::hoverSound)
      .field("hoverVolume", &MenuButton::hoverVolume);
}
GRUBBLES_COMPONENT(MenuButton)

void MenuButton::onStart() {
  text_ = entity().getInChildren<eng::UIText>(true);
  button_ = entity().get<eng::UISelectable>();
  if (text_) baseColor = text_->color;
  // Starts from the real state, so onFrame tints only on a later change.
  interactableDelay = interactable();
}

bool MenuButton::interactable() const {
  return button_ && button_->interactable && eng::groupsAllowInteraction(entity());
}

// Works from baseColor rather than the current colour, so tints never pile up: 0.8 under the hover
// grey gives 0.52 each time.
void MenuButton::tint(eng::Color state) {
  if (text_) text_->setColor(baseColor * state);
}

void MenuButton::onFrame() {
  if (!button_) return;
  const bool now = interactable();
  // Tinting every frame instead would wipe out the hover and pressed greys.
  if (now != interactableDelay) tint(now ? button_->normalColor : button_->disabledColor);
  interactableDelay = now;
  // The keys and the gamepad press the focused control.
  auto& input = eng::input();
  if (now && button_->focused() && (input.keyDown("Return") || input.keyDown("Space") || input.gamepadButtonDown("a")))
    click();
}

void MenuButton::onPointerEnter(const eng::PointerEvent&) {
  if (!button_) return;
  tint(interactable() ? kHoverGrey : button_->disabledColor);
  if (interactable() && !hoverSound.empty())
    if (SoundManager* sounds = SoundManager::Instance()) sounds->playSound(hoverSound, hoverVolume);
}

void MenuButton::onPointerDown(const eng::PointerEvent&) {
  if (!button_) return;
  if (!interactable()) {
    tint(button_->disabledColor);
    return;
  }
  tint(kPressedGrey);
  click();
}

void MenuButton::onPointerUp(const eng::PointerEvent&) {
  if (!button_) return;
  tint(interactable() ? button_->hoverColor : button_->disabledColor);
}

void MenuButton::onPointerExit(const eng::PointerEvent&) {
  if (!button_) return;
  tint(interactable() ? button_->normalColor : button_->disabledColor);
}

void MenuButton::click() {
  if (clickSound.empty()) return;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->playSound(clickSound, clickVolume);
}

}  // namespace game
