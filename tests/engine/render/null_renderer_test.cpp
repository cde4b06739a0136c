/*
 * Exercises the renderer that needs no window: it counts draws, keeps texts and state, and
 * produces no picture. Counts and texts belong to one frame and can be read from stats() and
 * texts() after endFrame(). Camera, lighting and post effects are set separately and read back
 * through their getters, and the last two must outlive frames. Each test makes its own renderer,
 * so no state passes between them.
 */
#include "engine/render/null_renderer.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(NullRenderer, CountsWhatTheLastFinishedFrameDrew) {
  auto r = makeNullRenderer({1280, 720});
  EXPECT_EQ(r->screenSize(), (Vec2{1280, 720}));
  SpriteInfo sprite;
  sprite.worldSize = {1, 1};

  r->beginFrame({});
  SpriteDraw draw;
  draw.sprite = &sprite;
  r->drawSprite(draw);
  draw.sprite = nullptr;  // a missing sprite draws nothing
  r->drawSprite(draw);
  r->drawScreenSprite(&sprite, {0, 0, 10, 10}, {}, 0);
  r->drawText("12", {0, 0}, 0.5f, {}, TextAlign::Center, 0, 0);
  r->drawText("", {0, 0}, 0.5f, {}, TextAlign::Center, 0, 0);
  r->drawScreenText("Score", {10, 10}, 24, {}, TextAlign::Left);
  r->drawRect({0, 0}, {1, 1}, 0, {}, 0, 0);
  r->drawLine({0, 0}, {1, 1}, 0.1f, {}, 0, 0);
  EXPECT_EQ(r->stats().sprites, 0);  // nothing counts until the frame ends
  r->endFrame();

  RenderStats s = r->stats();
  // One world sprite and one screen sprite; the draw with a null sprite adds nothing. In the same
  // way the empty string is left out of both the text count and the text list.
  EXPECT_EQ(s.sprites, 2);
  EXPECT_EQ(s.texts, 2);
  EXPECT_EQ(s.shapes, 2);
  EXPECT_EQ(s.batches, 0);
  EXPECT_EQ(r->texts(), (std::vector<std::string>{"12", "Score"}));

  // An empty frame must replace the earlier totals rather than add to them.
  r->beginFrame({});
  r->endFrame();
  EXPECT_EQ(r->stats().sprites, 0);
  EXPECT_TRUE(r->texts().empty());
  EXPECT_FALSE(r->saveScreenshot("never.png"));
}

TEST(NullRenderer, MeasuresTextByCharactersNotBytes) {
  auto r = makeNullRenderer({800, 600});
  Vec2 ascii = r->measureScreenText("abcd", 20);
  // Each accented letter takes two bytes in UTF-8, so this is 6 bytes but 4 characters, and must
  // be as wide as "abcd".
  Vec2 accented = r->measureScreenText("\xc3\xa9t\xc3\xa9!", 20);  // "été!"
  EXPECT_EQ(ascii.y, 20);
  EXPECT_GT(ascii.x, 0);
  EXPECT_EQ(accented.x, ascii.x);
  EXPECT_EQ(r->measureScreenText("abcd", 40).x, 2 * ascii.x);
  EXPECT_EQ(r->measureScreenText("", 20).x, 0);
}

TEST(NullRenderer, KeepsTheCamera) {
  auto r = makeNullRenderer({800, 600});
  Camera2D cam;
  cam.position = {3, 4};
  cam.viewport = cropViewport(800, 600, 16.0f / 9.0f);
  r->setCamera(cam);
  EXPECT_EQ(r->camera().position, (Vec2{3, 4}));
  EXPECT_EQ(r->camera().viewport.y, cam.viewport.y);
}

TEST(NullRenderer, KeepsLightingAndEffectsUntilTheyAreSetAgain) {
  auto r = makeNullRenderer({800, 600});
  EXPECT_FALSE(r->lighting().enabled);
  EXPECT_TRUE(isNeutral(r->postEffects()));

  LightingState night;
  night.enabled = true;
  night.ambientIntensity = 0.3f;
  night.lights.push_back({{1, 2}, 4, {1, 0.5f, 0, 1}, 1.5f, 30, 50, 90, 2, {}});
  PostEffects grey;
  grey.saturation = -100;
  grey.fog.enabled = true;
  r->setLighting(night);
  r->setPostEffects(grey);
  // Two empty frames show that neither beginFrame() nor endFrame() resets these settings, unlike
  // the draw counts.
  for (int frame = 0; frame < 2; ++frame) {
    r->beginFrame({});
    r->endFrame();
  }
  ASSERT_TRUE(r->lighting().enabled);
  EXPECT_FLOAT_EQ(r->lighting().ambientIntensity, 0.3f);
  ASSERT_EQ(r->lighting().lights.size(), 1u);
  EXPECT_FLOAT_EQ(r->lighting().lights[0].direction, 90);
  EXPECT_FLOAT_EQ(r->postEffects().saturation, -100);
  EXPECT_TRUE(r->postEffects().fog.enabled);

  // Setting a default state replaces the whole previous one, so the old light must not linger in
  // the list.
  r->setLighting({});
  EXPECT_FALSE(r->lighting().enabled);
  EXPECT_TRUE(r->lighting().lights.empty());
}

}  // namespace
}  // namespace eng
