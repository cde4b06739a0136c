#pragma once
// The main camera: what part of the world the screen shows. The picture is
// cropped to `targetAspect` (16:9), with bars in the background colour around
// it, so every screen sees the same playfield (the UI still fills the whole
// window). An upright window (taller than wide) is filled instead: the world
// shows as wide as in the 16:9 picture, and more of it above and below.
#include "engine/render/camera2d.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class Camera : public Component {
  GRUBBLES_COMPONENT_BODY(Camera)
  static constexpr float kDefaultOrthographicSize = 2.2f;
  /// Half the visible height, world units.
  float orthographicSize = kDefaultOrthographicSize;
  /// Width and height of the picture's aspect.
  Vec2 targetAspect{16, 9};
  Color backgroundColor{0.08f, 0.07f, 0.09f, 1};

  /// The main camera: the first active camera tagged "MainCamera", else any camera.
  static Camera* main();
  /// The camera as the renderer and the conversions see it, for a screen size in pixels.
  Camera2D view(Vec2 screenSize) const;
  Vec2 screenToWorld(Vec2 screenPixels) const;
  Vec2 worldToScreen(Vec2 world) const;
};

}  // namespace eng
