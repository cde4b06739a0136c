#include "game/frontend/main_menu/quality_settings.h"

#include "engine/components/camera.h"
#include "engine/lighting/post_process_volume.h"
#include "engine/scene/entity.h"
#include "game/flow/save_keys.h"
#include "game/frontend/display_settings.h"

namespace game {

namespace {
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
  setBloom(saveKeys::enabled(saveKeys::kMapBloom));
  if (auto* v = volumeOf(volume)) v->setBrightness(saveKeys::read(saveKeys::kGradingBrightness));
  applyDisplaySettings();
}

void QualitySettings::setBloom(bool active) {
  if (auto* v = volumeOf(volume)) v->setBloom(active);
}

}  // namespace game
