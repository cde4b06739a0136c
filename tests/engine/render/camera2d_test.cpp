/*
 * Checks the camera arithmetic: fitting a fixed aspect into a window, converting between world
 * units and screen pixels, and keeping a view within a map. cropViewport yields a rectangle in
 * fractions of the window, the camera stores it as its viewport, and the conversions then work
 * inside that area. World y grows upwards and screen y downwards, so the conversions flip it.
 * Expected values are worked out by hand or checked by converting there and back.
 */
#include "engine/render/camera2d.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

constexpr float kWide = 16.0f / 9.0f;

struct CropCase {
  const char* name;
  float w, h;
  Rect expected;
};

TEST(CropViewport, KeepsTheTargetAspectWithEqualBars) {
  // A window narrower than the target loses height: 1024x768 keeps (4/3) / (16/9) = 0.75 of it,
  // with bars of 0.125. A wider one loses width. 1366x768 is slightly too wide, but bars of about
  // 0.02 percent are dropped and the whole window is used.
  const CropCase cases[] = {
      {"16:9 exact", 1920, 1080, {0, 0, 1, 1}},
      {"1366x768 is near enough", 1366, 768, {0, 0, 1, 1}},
      {"4:3 letterbox", 1024, 768, {0, 0.125f, 1, 0.75f}},
      {"2:1 pillarbox", 2000, 1000, {(1 - kWide / 2) / 2, 0, kWide / 2, 1}},
      {"21:9 pillarbox", 2520, 1080, {5.0f / 42, 0, 16.0f / 21, 1}},
      {"portrait phone", 1080, 1920, {0, (1 - 0.31640625f) / 2, 1, 0.31640625f}},
  };
  for (const CropCase& c : cases) {
    SCOPED_TRACE(c.name);
    Rect r = cropViewport(c.w, c.h, kWide);
    EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(r.w, c.expected.w, 1e-5f);
    EXPECT_NEAR(r.h, c.expected.h, 1e-5f);
    // Bars on both sides are the same size, and the cropped area has the target aspect.
    EXPECT_NEAR(r.x, 1 - r.x - r.w, 1e-5f);
    EXPECT_NEAR(r.y, 1 - r.y - r.h, 1e-5f);
    // An uncropped window keeps its own aspect, which may differ a little from the target, so the
    // ratio is only checked where bars exist.
    if (r.w < 1 || r.h < 1) {
      EXPECT_NEAR(r.w * c.w / (r.h * c.h), kWide, 1e-3f);
    }
  }
}

TEST(CropViewport, DegenerateInputGivesTheFullScreen) {
  // A window of size zero has no aspect to compare.
  Rect r = cropViewport(0, 0, kWide);
  EXPECT_EQ(r.w, 1);
  EXPECT_EQ(r.h, 1);
}

// A 4:3 window letterboxed to 16:9: 96 px bars top and bottom of 1024x768.
Camera2D letterboxed() {
  Camera2D cam;
  cam.position = {10, 5};
  cam.orthographicSize = 3;
  cam.aspect = kWide;
  cam.viewport = cropViewport(1024, 768, kWide);
  return cam;
}

TEST(Camera2D, MapsKnownPointsThroughACroppedViewport) {
  const Vec2 screen{1024, 768};
  Camera2D cam = letterboxed();
  Rect px = viewportPixels(cam, screen);
  EXPECT_FLOAT_EQ(px.y, 96);
  EXPECT_FLOAT_EQ(px.h, 576);
  // orthographicSize is half the visible height, so 6 units fill the 576 pixels of the viewport:
  // 96 pixels per unit.
  EXPECT_FLOAT_EQ(pixelsPerUnit(cam, screen), 96);

  Vec2 centre = worldToScreen(cam, {10, 5}, screen);
  EXPECT_NEAR(centre.x, 512, 1e-3f);
  EXPECT_NEAR(centre.y, 384, 1e-3f);
  // World up is screen down-counting: the view's top-right corner is the viewport's top-right pixel.
  Vec2 topRight = worldToScreen(cam, {10 + 3 * kWide, 8}, screen);
  EXPECT_NEAR(topRight.x, 1024, 1e-3f);
  EXPECT_NEAR(topRight.y, 96, 1e-3f);
  // Row 672 is the lower edge of the viewport, 96 + 576, and maps to y = 5 - 3 = 2.
  Vec2 bottomLeft = screenToWorld(cam, {0, 672}, screen);
  EXPECT_NEAR(bottomLeft.x, 10 - 3 * kWide, 1e-4f);
  EXPECT_NEAR(bottomLeft.y, 2, 1e-4f);

  Rect view = visibleWorldRect(cam, screen);
  EXPECT_NEAR(view.x, 10 - 3 * kWide, 1e-5f);
  EXPECT_NEAR(view.y, 2, 1e-5f);
  EXPECT_NEAR(view.w, 6 * kWide, 1e-5f);
  EXPECT_NEAR(view.h, 6, 1e-5f);
}

TEST(Camera2D, PillarboxedMouseOnTheBarMapsOutsideTheView) {
  const Vec2 screen{2000, 1000};
  Camera2D cam;
  cam.orthographicSize = 5;
  cam.aspect = kWide;
  cam.viewport = cropViewport(screen.x, screen.y, kWide);
  Rect view = visibleWorldRect(cam, screen);
  // The bars are about 111 pixels wide, so x = 10 is on the left one. The result is not clamped to
  // the view, which lets a caller tell that the mouse is outside.
  EXPECT_LT(screenToWorld(cam, {10, 500}, screen).x, view.x);
  Vec2 leftEdge = worldToScreen(cam, {view.x, 0}, screen);
  EXPECT_NEAR(leftEdge.x, (2000 - 1000 * kWide) / 2, 1e-2f);
}

TEST(Camera2D, AspectFromTheViewportWhenNotForced) {
  Camera2D cam;
  cam.orthographicSize = 5;
  // With aspect left at its default, the shape of the window decides: 10 units high and 10 x 800 /
  // 600 = 13.3 wide.
  Rect view = visibleWorldRect(cam, {800, 600});
  EXPECT_NEAR(view.w, 10 * 800.0f / 600.0f, 1e-4f);
  EXPECT_NEAR(view.h, 10, 1e-5f);
}

TEST(Camera2D, ScreenAndWorldRoundTrip) {
  const Vec2 screens[] = {{1920, 1080}, {1024, 768}, {2520, 1080}, {640, 1136}};
  // These points are all outside the view around (100, -20), so the round trip also shows that
  // nothing is clamped.
  const Vec2 points[] = {{0, 0}, {-3.25f, 7.5f}, {120.5f, -40}};
  for (Vec2 screen : screens) {
    Camera2D cam;
    cam.position = {100, -20};
    cam.orthographicSize = 4.5f;
    cam.aspect = kWide;
    cam.viewport = cropViewport(screen.x, screen.y, kWide);
    for (Vec2 p : points) {
      Vec2 back = screenToWorld(cam, worldToScreen(cam, p, screen), screen);
      EXPECT_NEAR(back.x, p.x, 1e-3f);
      EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    Vec2 px{123, 456};
    Vec2 again = worldToScreen(cam, screenToWorld(cam, px, screen), screen);
    EXPECT_NEAR(again.x, px.x, 1e-2f);
    EXPECT_NEAR(again.y, px.y, 1e-2f);
  }
}

TEST(KeepViewInside, ClampsEachAxisAndCentresAViewWiderThanTheBounds) {
  const Rect map{0, -7, 15, 7};  // A map 15 by 7 units, top edge at y = 0.
  struct Case {
    const char* name;
    Vec2 centre, view, expected;
  };
  // A view of 6 by 4 must keep its centre within x 3 to 12 and y -5 to -2, so (1, -0.5) moves to
  // (3, -2). On an axis where the view exceeds the map, the map's middle is used instead: 7.5 or
  // -3.5. The axes are handled separately.
  for (const Case& k :
       {Case{"well inside", {7, -3.5f}, {6, 4}, {7, -3.5f}}, Case{"past the left and top", {1, -0.5f}, {6, 4}, {3, -2}},
        Case{"past the right and bottom", {14.9f, -6.9f}, {6, 4}, {12, -5}},
        Case{"exactly at an edge", {3, -2}, {6, 4}, {3, -2}}, Case{"wider than the map", {2, -3}, {20, 4}, {7.5f, -3}},
        Case{"larger both ways", {2, -1}, {20, 10}, {7.5f, -3.5f}}}) {
    Vec2 got = keepViewInside(k.centre, k.view, map);
    EXPECT_NEAR(got.x, k.expected.x, 1e-5) << k.name;
    EXPECT_NEAR(got.y, k.expected.y, 1e-5) << k.name;
  }
}

}  // namespace
}  // namespace eng
