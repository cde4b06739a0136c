#pragma once
// How loud a sound is in each ear, from where it plays and where the listener
// stands. Pure maths, shared by the mixer and the tests.
#include "engine/core/math.h"

namespace eng {

struct SpatialSettings {
  float minDistance = 1.0f;   ///< World units; closer than this is full volume.
  float maxDistance = 12.0f;  ///< World units; this far and beyond is silent.
  float maxPan = 0.8f;        ///< 0..1; how far a sound to one side leaves the other ear (1 = silent there).
};

struct SpatialMix {
  float left = 1.0f;   ///< Gain 0..1 for the left channel.
  float right = 1.0f;  ///< Gain 0..1 for the right channel.
};

// Linear roll-off between min and max distance and a pan from the sideways
// offset, blended with the plain (everywhere, centred) sound: blend 0 gives
// {1, 1}, blend 1 is fully positional.
SpatialMix spatialMix(Vec2 source, Vec2 listener, float spatialBlend, const SpatialSettings& settings = {});

}  // namespace eng
