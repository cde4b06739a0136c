/*
 * Runs an upgrade machine that is either on or off. turnOn is the one way from off to on: it sets
 * the flag, saves it and calls showPower, which brings the lit objects, the label and the
 * targeting in line with the flag. interact then opens the player's upgrade menu only while the
 * machine is on.
 */
#include "game/shops/up_a_grade.h"

#include "engine/components/text_label.h"
#include "engine/scene/entity.h"
#include "engine/storage/saves_service.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"

namespace game {

namespace {
constexpr float kPowerOnVolume = 0.6f;
}  // namespace

void UpAGrade::describe(eng::ClassBuilder& c) {
  Interactable::describe(c);
  c.inherits("Interactable")
      .field("on", &UpAGrade::on)
      .field("onObjects", &UpAGrade::onObjects)
      .field("onText", &UpAGrade::onText)
      .field("offText", &UpAGrade::offText)
      .field("sndPowerOn", &UpAGrade::sndPowerOn)
      .operation("turnOn", &UpAGrade::turnOn)
      .operation("isOn", &UpAGrade::isOn);
}
GRUBBLES_COMPONENT(UpAGrade)

void UpAGrade::onCreate() {
  if (!sndPowerOn.empty()) SoundManager::checkClip(sndPowerOn, entity().name() + ": UpAGrade");
  if (on) turnOn();
  else showPower();
}

void UpAGrade::onStart() {
  Interactable::onStart();
  // A continued run in which the machine was switched on.
  if (!on && eng::saves().getBool(keys::kUpAGradeOn, false)) turnOn();
  showPower();
  // Set last, so the turnOn calls of onCreate and of a continued run above stay silent; only a
  // later switch from off to on plays the clip.
  started_ = true;
}

void UpAGrade::turnOn() {
  // Taken before the flag changes: a call on a machine already on saves and shows the same state
  // again, without the sound.
  const bool wasOff = !on;
  on = true;
  eng::saves().put(keys::kUpAGradeOn, true);
  showPower();
  if (wasOff && started_ && !sndPowerOn.empty())
    if (SoundManager* sounds = SoundManager::Instance())
      sounds->playSound(sndPowerOn, kPowerOnVolume, entity().position());
}

void UpAGrade::showPower() {
  if (eng::Entity* lit = onObjects.get()) lit->setActive(on);
  // Off, it never takes the player's target from a usable neighbour.
  interactable = on;
  // Takes down a pointer that may already be showing.
  if (!on) setPointerShown(false);
  if (eng::Entity* label = doorText.get())
    if (auto* text = label->get<eng::TextLabel>()) text->setText(on ? onText : offText);
}

void UpAGrade::interact() {
  if (!on) return;
  if (PlayerScript* player = playerScript()) player->openUpAGradeMenu();
}

}  // namespace game
