/*
 * Turns a camera and a screen size into the numbers that drawing and picking need. viewportPixels
 * flips the viewport into y-down pixels, visibleWorldRect builds the world area from the view's
 * half height and aspect, and the two point conversions carry a fraction of one rectangle over to
 * the other. Nothing is stored, so results depend only on the arguments.
 */
#include "engine/render/camera2d.h"

#include <algorithm>
#include <cmath>

namespace eng {

Rect cropViewport(float screenW, float screenH, float targetAspect) {
  if (screenW <= 0 || screenH <= 0 || targetAspect <= 0) return {0, 0, 1, 1};
  float s = screenW / screenH;
  float t = targetAspect;
  // A pixel or so of mismatch (1366x768 against 16:9) is not worth a bar.
  if (std::fabs(s - t) <= 1e-3f * t) return {0, 0, 1, 1};
  // A 1920x1080 screen with a 4:3 target gives t / s = 0.75, so a bar of 0.125 stands on each
  // side.
  if (s > t) return {(1 - t / s) / 2, 0, t / s, 1};
  return {0, (1 - s / t) / 2, 1, s / t};
}

Rect viewportPixels(const Camera2D& camera, Vec2 screen) {
  const Rect& v = camera.viewport;
  // The viewport's y is its bottom edge; in pixels y runs down from the top.
  return {v.x * screen.x, (1 - v.y - v.h) * screen.y, v.w * screen.x, v.h * screen.y};
}

float viewAspect(const Camera2D& camera, Vec2 screen) {
  if (camera.aspect > 0) return camera.aspect;
  Rect px = viewportPixels(camera, screen);
  return px.h > 0 ? px.w / px.h : 1;
}

float pixelsPerUnit(const Camera2D& camera, Vec2 screen) {
  if (camera.orthographicSize <= 0) return 1;
  return viewportPixels(camera, screen).h / (2 * camera.orthographicSize);
}

Rect visibleWorldRect(const Camera2D& camera, Vec2 screen) {
  float halfH = camera.orthographicSize;
  float halfW = halfH * viewAspect(camera, screen);
  return {camera.position.x - halfW, camera.position.y - halfH, 2 * halfW, 2 * halfH};
}

Vec2 keepViewInside(Vec2 centre, Vec2 viewSize, Rect bounds) {
  auto axis = [](float c, float view, float low, float size) {
    // This branch also keeps the clamp below valid, since std::clamp needs a low limit that is not
    // above the high one.
    if (view >= size) return low + size / 2;
    return std::clamp(c, low + view / 2, low + size - view / 2);
  };
  return {axis(centre.x, viewSize.x, bounds.x, bounds.w), axis(centre.y, viewSize.y, bounds.y, bounds.h)};
}

Vec2 worldToScreen(const Camera2D& camera, Vec2 world, Vec2 screen) {
  Rect view = visibleWorldRect(camera, screen);
  Rect px = viewportPixels(camera, screen);
  float fx = (world.x - view.x) / view.w;
  float fy = (world.y - view.y) / view.h;
  return {px.x + fx * px.w, px.y + (1 - fy) * px.h};
}

Vec2 screenToWorld(const Camera2D& camera, Vec2 point, Vec2 screen) {
  Rect view = visibleWorldRect(camera, screen);
  Rect px = viewportPixels(camera, screen);
  // A viewport without width or height yields the middle of the view instead of a division by
  // zero.
  float fx = px.w > 0 ? (point.x - px.x) / px.w : 0.5f;
  float fy = px.h > 0 ? 1 - (point.y - px.y) / px.h : 0.5f;
  return {view.x + fx * view.w, view.y + fy * view.h};
}

}  // namespace eng
