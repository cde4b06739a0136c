#pragma once
// The 2D camera as plain math, so game logic (aiming, picking, culling) and
// tests can use it without a renderer. Screen positions are window pixels with
// y down, as SDL reports the mouse; world y is up.
#include "engine/core/math.h"

namespace eng {

struct Camera2D {
  Vec2 position;               ///< World point at the centre of the viewport, world units.
  float orthographicSize = 5;  ///< Half the visible height, world units.
  float aspect = 0;            ///< Forced width / height of the view (e.g. 16/9); 0 = from the viewport.
  Rect viewport{0, 0, 1, 1};   ///< Part of the screen drawn into, 0..1, x and y from the bottom-left.
};

// Largest viewport of aspect targetAspect centred on the screen: bars left and
// right on wide screens, top and bottom on tall ones, none when they match.
Rect cropViewport(float screenW, float screenH, float targetAspect);

// The camera's viewport in window pixels, y down (x, y = top-left corner).
Rect viewportPixels(const Camera2D& camera, Vec2 screenSizePixels);

// Width / height of what the camera shows.
float viewAspect(const Camera2D& camera, Vec2 screenSizePixels);

// Window pixels per world unit (vertically); sprites and text are rasterised at this density.
float pixelsPerUnit(const Camera2D& camera, Vec2 screenSizePixels);

// The world area the camera shows (x, y = bottom-left corner).
Rect visibleWorldRect(const Camera2D& camera, Vec2 screenSizePixels);

// The camera centre nearest `centre` whose view (`viewSize`, world units)
// stays inside `bounds` (x, y = bottom-left corner); on an axis where the
// view is wider than the bounds, the bounds' middle, so a small map sits centred.
Vec2 keepViewInside(Vec2 centre, Vec2 viewSize, Rect bounds);

Vec2 worldToScreen(const Camera2D& camera, Vec2 world, Vec2 screenSizePixels);
Vec2 screenToWorld(const Camera2D& camera, Vec2 screen, Vec2 screenSizePixels);

}  // namespace eng
