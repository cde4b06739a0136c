#pragma once
// Hands the renderer each frame's lighting and screen effects from the live
// lighting components: the map's GlobalLight2D (none = unlit), every shining
// Light2D, the first PostProcessVolume and the first Fog2D.
namespace eng {

class Renderer;
class World;

class LightingSystem {
 public:
  // Call once a frame before the renderer's endFrame.
  static void collect(World& world, Renderer& renderer);
};

}  // namespace eng
