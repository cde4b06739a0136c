#pragma once
// Hands the renderer each frame's lighting and screen effects from the live
// lighting components: the map's GlobalLight2D (none = unlit), every shining
// Light2D, the first PostProcessVolume and the first Fog2D. It keeps the
// frame's lights, wall boxes and outlines for the next frame, so a steady
// frame allocates nothing; the application holds one for its world.
#include <vector>

#include "engine/lighting/light_reach.h"
#include "engine/physics/physics_ids.h"
#include "engine/render/lighting_state.h"

namespace eng {

class Renderer;
class World;

class LightingSystem {
 public:
  // Call once a frame before the renderer's endFrame.
  void collect(World& world, Renderer& renderer);

 private:
  void gather(World& world, Rect view);

  LightingState state_;
  std::vector<ColliderId> colliders_;
  std::vector<Bounds> walls_;
  LightReachBuffers reach_;
};

}  // namespace eng
