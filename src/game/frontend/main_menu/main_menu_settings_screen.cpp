/*
 * Ties the settings screen's controls to the stored preferences and to the objects they affect.
 * onStart finds the music and the camera's volume if the scene left them unset, then fills the
 * controls from the stored values. After that each control's operation reads its widget, stores
 * the value and, for music, bloom and brightness, also applies it to the live object. Shake
 * strength and UI scale go through the shared display settings, and their texts are refreshed from
 * the engine's values after each change.
 */
#include "game/frontend/main_menu/main_menu_settings_screen.h"

#include "engine/components/camera.h"
#include "engine/effects/camera_impulse.h"
#include "engine/input/input_service.h"
#include "engine/lighting/post_process_volume.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/component_of.h"
#include "game/flow/save_keys.h"
#include "game/frontend/display_settings.h"
#include "game/frontend/main_menu_music.h"

namespace game {

namespace {
/// The slider shows a tenth of the stored brightness.
constexpr float kBrightnessScale = 10.0f;

/// The main camera's PostProcessVolume, where bloom and brightness apply.
eng::EntityRef cameraVolume() {
  // The camera's entity counts only if it carries the volume. Otherwise the reference is empty,
  // which lets setBrightness try the lookup again later.
  eng::Camera* camera = eng::Camera::main();
  return camera && camera->entity().get<eng::PostProcessVolume>() ? eng::EntityRef(&camera->entity())
                                                                  : eng::EntityRef();
}

// Without a toggle nothing is written, so the setting stored earlier stays.
void storeToggle(saveKeys::Pref<std::string> key, const eng::EntityRef& toggle) {
  if (auto* t = componentOf<eng::UIToggle>(toggle)) saveKeys::writeSwitch(key, t->isOn);
}
}  // namespace

void MainMenu_SettingsScreen::describe(eng::ClassBuilder& c) {
  c.field("music", &MainMenu_SettingsScreen::music)
      .field("musicVolumeSlider", &MainMenu_SettingsScreen::musicVolumeSlider)
      .field("brightnessSlider", &MainMenu_SettingsScreen::brightnessSlider)
      .field("highQualityToggle", &MainMenu_SettingsScreen::highQualityToggle)
      .field("bloomToggle", &MainMenu_SettingsScreen::bloomToggle)
      .field("autoAimToggle", &MainMenu_SettingsScreen::autoAimToggle)
      .field("shakeStrengthSlider", &MainMenu_SettingsScreen::shakeStrengthSlider)
      .field("shakeStrengthText", &MainMenu_SettingsScreen::shakeStrengthText)
      .field("uiScaleText", &MainMenu_SettingsScreen::uiScaleText)
      .field("volume", &MainMenu_SettingsScreen::volume)
      .operation("setMusicVolume", &MainMenu_SettingsScreen::setMusicVolume)
      .operation("setHighQuality", &MainMenu_SettingsScreen::setHighQuality)
      .operation("setBloom", &MainMenu_SettingsScreen::setBloom)
      .operation("setBrightness", &MainMenu_SettingsScreen::setBrightness)
      .operation("setAutoAim", &MainMenu_SettingsScreen::setAutoAim)
      .operation("setShakeStrength", &MainMenu_SettingsScreen::setShakeStrength)
      .operation("uiScaleUp", &MainMenu_SettingsScreen::uiScaleUp)
      .operation("uiScaleDown", &MainMenu_SettingsScreen::uiScaleDown);
}
GRUBBLES_COMPONENT(MainMenu_SettingsScreen)

void MainMenu_SettingsScreen::onStart() {
  // A reference given in the scene wins; the search only fills an empty one. What is kept is the
  // entity of the music component, because setMusicVolume looks for an AudioSource on it.
  if (!music)
    if (auto* m = world().first<MainMenu_Music>()) music = eng::EntityRef(&m->entity());
  if (!volume) volume = cameraVolume();

  // The controls show the stored settings (values that are no number, or out
  // of range, show the defaults); setting them here stores nothing.
  if (auto* s = componentOf<eng::UISlider>(musicVolumeSlider)) s->value = saveKeys::read(saveKeys::kMenuMusicVolume);
  // A stored brightness of 15 puts the slider at 1.5; setBrightness multiplies by the same scale
  // on the way back.
  if (auto* s = componentOf<eng::UISlider>(brightnessSlider))
    s->value = saveKeys::read(saveKeys::kSliderBrightness) / kBrightnessScale;
  if (auto* t = componentOf<eng::UIToggle>(highQualityToggle)) t->isOn = saveKeys::enabled(saveKeys::kMenuHighQuality);
  // Phones have no bloom.
  if (eng::input().isPhone()) saveKeys::writeSwitch(saveKeys::kMenuBloom, false);
  // Read after the phone case has stored its "off", so on a phone the toggle and the volume both
  // get false here.
  const bool bloom = saveKeys::enabled(saveKeys::kMenuBloom);
  if (auto* t = componentOf<eng::UIToggle>(bloomToggle)) t->isOn = bloom;
  if (auto* v = componentOf<eng::PostProcessVolume>(volume)) v->setBloom(bloom);
  if (auto* t = componentOf<eng::UIToggle>(autoAimToggle)) t->isOn = saveKeys::enabled(saveKeys::kUseAutoAim);
  // Has to come before the shake slider and the texts are filled, since they read the engine's
  // current values and not the stored ones.
  applyDisplaySettings();
  if (auto* s = componentOf<eng::UISlider>(shakeStrengthSlider)) s->value = eng::shakeStrength();
  showDisplaySettings();
}

// Shows the engine's values rather than the slider's, so the texts give the strength and scale
// that are in effect.
void MainMenu_SettingsScreen::showDisplaySettings() {
  if (auto* t = componentOf<eng::UIText>(shakeStrengthText)) t->text = percentText(eng::shakeStrength());
  if (auto* t = componentOf<eng::UIText>(uiScaleText)) t->text = percentText(eng::uiScale());
}

void MainMenu_SettingsScreen::setShakeStrength() {
  // With no slider nothing is stored, but the texts are still refreshed.
  if (auto* s = componentOf<eng::UISlider>(shakeStrengthSlider)) storeShakeStrength(s->value);
  showDisplaySettings();
}

void MainMenu_SettingsScreen::uiScaleUp() {
  // The argument is a direction, 1 for up and -1 for down. The text must be refreshed afterwards
  // or it would keep the percentage from before the step.
  stepUIScale(1);
  showDisplaySettings();
}

void MainMenu_SettingsScreen::uiScaleDown() {
  stepUIScale(-1);
  showDisplaySettings();
}

void MainMenu_SettingsScreen::setMusicVolume() {
  auto* slider = componentOf<eng::UISlider>(musicVolumeSlider);
  if (!slider) return;
  // Applied at once so the change is heard while the menu is open. The value is stored even when
  // no AudioSource is found.
  if (auto* source = componentOf<eng::AudioSource>(music)) source->setVolume(slider->value);
  saveKeys::write(saveKeys::kMenuMusicVolume, slider->value);
}

void MainMenu_SettingsScreen::setHighQuality() { storeToggle(saveKeys::kMenuHighQuality, highQualityToggle); }

void MainMenu_SettingsScreen::setBloom() {
  auto* toggle = componentOf<eng::UIToggle>(bloomToggle);
  // Without the toggle there is no state to read, so neither the volume nor the stored setting
  // changes.
  if (!toggle) return;
  if (auto* v = componentOf<eng::PostProcessVolume>(volume)) v->setBloom(toggle->isOn);
  storeToggle(saveKeys::kMenuBloom, bloomToggle);
}

void MainMenu_SettingsScreen::setBrightness() {
  auto* slider = componentOf<eng::UISlider>(brightnessSlider);
  if (!slider) return;
  // A slider at 1.2 gives 12, and that scaled value is both stored and applied.
  const float value = slider->value * kBrightnessScale;
  saveKeys::write(saveKeys::kSliderBrightness, value);
  // Covers a screen that started before a main camera with a volume existed; once found, the
  // reference is kept for later calls.
  if (!volume) volume = cameraVolume();
  if (auto* v = componentOf<eng::PostProcessVolume>(volume)) v->setBrightness(value);
}

// Only stores the choice; nothing on this screen has to change with it.
void MainMenu_SettingsScreen::setAutoAim() { storeToggle(saveKeys::kUseAutoAim, autoAimToggle); }

}  // namespace game
