/*
 * Registers the volume's seven public settings as named fields and its four setters as named
 * operations with the class builder; bloomThreshold, bloomIntensity and contrast have no setter,
 * so they are listed as fields alone, and each name matches its member's spelling.
 */
#include "engine/lighting/post_process_volume.h"

namespace eng {

void PostProcessVolume::describe(ClassBuilder& c) {
  c.field("bloom", &PostProcessVolume::bloom)
      .field("bloomThreshold", &PostProcessVolume::bloomThreshold)
      .field("bloomIntensity", &PostProcessVolume::bloomIntensity)
      .field("saturation", &PostProcessVolume::saturation)
      .field("brightness", &PostProcessVolume::brightness)
      .field("contrast", &PostProcessVolume::contrast)
      .field("chromaticAberration", &PostProcessVolume::chromaticAberration)
      .operation("setBloom", &PostProcessVolume::setBloom)
      .operation("setSaturation", &PostProcessVolume::setSaturation)
      .operation("setBrightness", &PostProcessVolume::setBrightness)
      .operation("setChromaticAberration", &PostProcessVolume::setChromaticAberration);
}
GRUBBLES_COMPONENT(PostProcessVolume)

}  // namespace eng
