#include "engine/audio/spatial_mix.h"

#include <algorithm>

namespace eng {

SpatialMix spatialMix(Vec2 source, Vec2 listener, float spatialBlend, const SpatialSettings& settings) {
  float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
  Vec2 offset = source - listener;
  float d = offset.length();
  float span = settings.maxDistance - settings.minDistance;
  float attenuation = d <= settings.minDistance                ? 1.0f
                      : d >= settings.maxDistance || span <= 0 ? 0.0f
                                                               : 1.0f - (d - settings.minDistance) / span;
  // Dividing by at least minDistance keeps a sound that passes through the
  // listener from flipping hard from one ear to the other.
  float pan = std::clamp(offset.x / std::max({d, settings.minDistance, 1e-6f}), -1.0f, 1.0f) * settings.maxPan * blend;
  float gain = 1.0f + (attenuation - 1.0f) * blend;
  return {gain * std::min(1.0f, 1.0f - pan), gain * std::min(1.0f, 1.0f + pan)};
}

}  // namespace eng
