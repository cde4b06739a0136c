#include "game/frontend/main_menu/quality_settings.h"

#include <cmath>

#include "engine/components/camera.h"
#include "engine/lighting/post_process_volume.h"
#include "engine/scene/entity.h"
#include "engine/storage/preferences_service.h"
#include "game/frontend/display_settings.h"

namespace game {

namespace {
/// The brightness slider stores 0..1 × 10.
constexpr float kMaxBrightness = 10.0f;

eng::PostProcessVolume* volumeOf(const eng::EntityRef& ref) {
  eng::Entity* e = ref.get();
  return e ? e->get<eng::PostProcessVolume>() : nullptr;
}
}  // namespace

void QualitySettings::describe(eng::ClassBuilder& c) {
  c.field("volume", &QualitySettings::volume).operation("setBloom", &QualitySettings::setBloom);
}
GRUBBLES_COMPONENT(QualitySettings)

void QualitySettings::onStart() {
  // The camera's volume stays switched off until an effect needs it, and the
  // class index lists only live components: take it from the camera.
  if (!volume)
    if (eng::Camera* camera = eng::Camera::main(); camera && camera->entity().get<eng::PostProcessVolume>())
      volume = eng::EntityRef(&camera->entity());
  auto& prefs = eng::preferences();
  setBloom(prefs.getString("Bloom", "Disabled") == "Enabled");
  float brightness = prefs.getFloat("brightness", 0.0f);
  if (!std::isfinite(brightness) || brightness < 0 || brightness > kMaxBrightness) brightness = 0;
  if (auto* v = volumeOf(volume)) v->setBrightness(brightness);
  applyDisplaySettings();
}

void QualitySettings::setBloom(bool active) {
  if (auto* v = volumeOf(volume)) v->setBloom(active);
}

}  // namespace game
