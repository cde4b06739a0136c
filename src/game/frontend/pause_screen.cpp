/*
 * Runs the pause screen from opening to closing, along with its settings. setPaused(true) pushes
 * the overlay, pauses the music and shows the main panel. unpause starts the hide animation, and
 * onFrame waits for it to end before setPaused(false) closes the overlay, resumes the music and
 * frees the player. The settings methods read their control, store the value and, for music,
 * brightness and shake, apply it at once.
 */
#include "game/frontend/pause_screen.h"

#include "engine/components/sprite_animator.h"
#include "engine/effects/camera_impulse.h"
#include "engine/lighting/post_process_volume.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/component_of.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_keys.h"
#include "game/frontend/display_settings.h"
#include "game/frontend/overlays/overlay_stack.h"
#include "game/player/player_script.h"
#include "game/presentation/music.h"

namespace game {

namespace {
/// The slider shows a tenth of the stored brightness.
constexpr float kBrightnessScale = 10.0f;

// An unset toggle writes nothing, so the stored preference stays as it was.
void storeToggle(saveKeys::Pref<std::string> key, const eng::EntityRef& toggle) {
  if (auto* t = componentOf<eng::UIToggle>(toggle)) saveKeys::writeSwitch(key, t->isOn);
}
}  // namespace

void PauseScreen::describe(eng::ClassBuilder& c) {
  c.field("mainPauseScreen", &PauseScreen::mainPauseScreen)
      .field("settingsScreen", &PauseScreen::settingsScreen)
      .field("quitScreen", &PauseScreen::quitScreen)
      .field("musicObject", &PauseScreen::musicObject)
      .field("musicVolumeSlider", &PauseScreen::musicVolumeSlider)
      .field("brightnessSlider", &PauseScreen::brightnessSlider)
      .field("shakeStrengthSlider", &PauseScreen::shakeStrengthSlider)
      .field("shakeStrengthText", &PauseScreen::shakeStrengthText)
      .field("highQualityToggle", &PauseScreen::highQualityToggle)
      .field("bloomToggle", &PauseScreen::bloomToggle)
      .field("autoAimToggle", &PauseScreen::autoAimToggle)
      .field("volume", &PauseScreen::volume)
      .field("unpausing", &PauseScreen::unpausing)
      .operation("setPaused", &PauseScreen::setPaused)
      .operation("unpause", &PauseScreen::unpause)
      .operation("exitGame", &PauseScreen::exitGame)
      .operation("setMusicVolume", &PauseScreen::setMusicVolume)
      .operation("setBrightness", &PauseScreen::setBrightness)
      .operation("setHighQuality", &PauseScreen::setHighQuality)
      .operation("setBloom", &PauseScreen::setBloom)
      .operation("setAutoAim", &PauseScreen::setAutoAim)
      .operation("setShakeStrength", &PauseScreen::setShakeStrength)
      .operation("showMainPanel", &PauseScreen::showMainPanel)
      .operation("showSettings", &PauseScreen::showSettings)
      .operation("showQuit", &PauseScreen::showQuit);
}
GRUBBLES_COMPONENT(PauseScreen)

PlayerScript* PauseScreen::player() const {
  // The script is looked up on each call and may be null, so callers check it before use.
  eng::Entity* p = player_.get();
  return p ? p->get<PlayerScript>() : nullptr;
}

void PauseScreen::onCreate() {
  // Taken at creation: the first opening shows its animation before the start runs.
  player_ = eng::EntityRef(world().findWithTag("Player"));
  animator_ = entity().get<eng::SpriteAnimator>();
}

void PauseScreen::onStart() {
  // A reference set in the scene wins; the world is searched only when there is none.
  if (!musicObject)
    if (Music* music = world().first<Music>()) musicObject = eng::EntityRef(&music->entity());
  if (!volume)
    if (auto* v = world().first<eng::PostProcessVolume>()) volume = eng::EntityRef(&v->entity());

  // The controls show the stored settings; setting them here stores nothing.
  if (auto* s = componentOf<eng::UISlider>(musicVolumeSlider)) s->value = saveKeys::read(saveKeys::kMapMusicVolume);
  // The stored value is ten times the slider's, so a stored 5 puts the slider at 0.5.
  if (auto* s = componentOf<eng::UISlider>(brightnessSlider))
    s->value = saveKeys::read(saveKeys::kSliderBrightness) / kBrightnessScale;
  if (auto* v = componentOf<eng::PostProcessVolume>(volume))
    v->setBrightness(saveKeys::read(saveKeys::kGradingBrightness));
  if (auto* t = componentOf<eng::UIToggle>(highQualityToggle)) t->isOn = saveKeys::enabled(saveKeys::kMapHighQuality);
  if (auto* t = componentOf<eng::UIToggle>(bloomToggle)) t->isOn = saveKeys::enabled(saveKeys::kPauseBloom);
  if (auto* t = componentOf<eng::UIToggle>(autoAimToggle)) t->isOn = saveKeys::enabled(saveKeys::kUseAutoAim);
  // Taken from the strength in effect rather than read from the preferences here.
  if (auto* s = componentOf<eng::UISlider>(shakeStrengthSlider)) s->value = eng::shakeStrength();
  showShakeStrength();

  // Clears any hide left waiting, so that onFrame listens for presses again.
  unpausing = false;
  // Opened some other way than by the player (the console, a map event).
  if (PlayerScript* p = player(); p && !p->isPaused()) p->setPaused(true);
}

// Opening returns early; everything after that branch is the closing path. Closing here is
// immediate, so callers who want the hide animation go through unpause instead.
void PauseScreen::setPaused(bool on) {
  if (on) {
    overlays().push(*this);
    pauseMusic(true);
    // Each opening begins at the main panel, even if the screen was last left on the settings or
    // the quit question.
    showMainPanel();
    if (animator_) animator_->play("Show");
    return;
  }
  // Reset before closing, so the next opening does not take itself for a hide in progress and
  // close again.
  unpausing = false;
  overlays().close(*this);
  pauseMusic(false);
  // The player is released last, once the overlay has been closed and the music resumed.
  if (PlayerScript* p = player()) p->setPaused(false);
}

void PauseScreen::unpause() {
  // A second request during the hide animation is ignored, so the trigger is set once per closing.
  if (unpausing) return;
  // With no animator there is no "Idle" state to wait for, so the screen closes right away.
  if (!animator_) {
    setPaused(false);
    return;
  }
  animator_->setTrigger("Hide");
  // The overlay stays open from here until onFrame sees the animation finish, so play remains
  // stopped meanwhile.
  unpausing = true;
}

void PauseScreen::onFrame() {
  if (unpausing) {
    // Reaching "Idle" marks the end of the hide animation. The animator's states must therefore
    // lead back to one of exactly that name, or the screen stays open.
    if (animator_ && animator_->currentStateName() == "Idle") setPaused(false);
    return;
  }
  // Passing this screen as the asker means that a press is ignored while another overlay lies on
  // top, and also in the frame this one opened, so the press that opened it cannot close it.
  if (overlays().takePress("Pause", *this)) unpause();
  // The gamepad's B leaves the settings or the quit question for the main
  // panel, and the main panel for the game.
  if (overlays().takeBack(*this)) {
    eng::Entity* main = mainPauseScreen.get();
    // Without a main panel there is nothing to step back to, so B leaves the pause screen
    // directly.
    if (!main || main->activeSelf()) unpause();
    else showMainPanel();
  }
}

void PauseScreen::exitGame() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // The run is saved before the change to the main menu is asked for. Without a GameManager
  // neither happens.
  gm->save();
  gm->loadMainMenu();
}

void PauseScreen::pauseMusic(bool paused) {
  auto* source = componentOf<eng::AudioSource>(musicObject);
  if (!source) return;
  if (paused) source->pause();
  else source->unPause();
}

// The volume is applied through the Music component, while pauseMusic works on the AudioSource of
// the same entity. The value is stored even when no Music is found.
void PauseScreen::setMusicVolume() {
  auto* slider = componentOf<eng::UISlider>(musicVolumeSlider);
  if (!slider) return;
  if (auto* music = componentOf<Music>(musicObject)) music->setVolume(slider->value);
  saveKeys::write(saveKeys::kMapMusicVolume, slider->value);
}

void PauseScreen::setBrightness() {
  auto* slider = componentOf<eng::UISlider>(brightnessSlider);
  if (!slider) return;
  // The scaled value is both stored and applied: a slider at 0.3 gives 3.
  const float value = slider->value * kBrightnessScale;
  saveKeys::write(saveKeys::kSliderBrightness, value);
  if (auto* v = componentOf<eng::PostProcessVolume>(volume)) v->setBrightness(value);
}

void PauseScreen::setHighQuality() { storeToggle(saveKeys::kMapHighQuality, highQualityToggle); }
void PauseScreen::setBloom() { storeToggle(saveKeys::kPauseBloom, bloomToggle); }
void PauseScreen::setAutoAim() { storeToggle(saveKeys::kUseAutoAim, autoAimToggle); }

// The label is refreshed from the strength in effect, not from the slider, so it is right even
// when there is no slider.
void PauseScreen::setShakeStrength() {
  if (auto* s = componentOf<eng::UISlider>(shakeStrengthSlider)) storeShakeStrength(s->value);
  showShakeStrength();
}

void PauseScreen::showShakeStrength() {
  if (auto* t = componentOf<eng::UIText>(shakeStrengthText)) t->text = percentText(eng::shakeStrength());
}

void PauseScreen::showPanel(const eng::EntityRef& panel) {
  // Panels are matched by the address of the member, not by the entity it refers to. The argument
  // must be one of these three members; a copy would match none and switch all three off.
  for (const eng::EntityRef* p : {&mainPauseScreen, &settingsScreen, &quitScreen})
    if (eng::Entity* e = p->get()) e->setActive(p == &panel);
}

void PauseScreen::showMainPanel() { showPanel(mainPauseScreen); }
void PauseScreen::showSettings() { showPanel(settingsScreen); }
void PauseScreen::showQuit() { showPanel(quitScreen); }

}  // namespace game
