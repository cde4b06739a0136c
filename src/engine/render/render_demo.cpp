// Manual check of the GL renderer: draws the sprites of a directory with
// rotation, tint, flipping, sorting layers, text and a 16:9 crop, optionally
// at night with a point and a cone light and with the screen effects, and can
// save a screenshot after a number of frames.
//   render_demo <sprite-dir> [--font file.ttf] [--size 1000x720] [--frames N] [--screenshot out.png]
//               [--lights] [--grey] [--bloom] [--fog] [--aberration 0..1]
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/gl_renderer.h"
#include "engine/render/window.h"

namespace {

struct Options {
  std::string sprites;
  std::string font = GRUBBLES_FONT;
  int width = 1000, height = 720;
  int frames = 0;  // 0 = until the window is closed
  std::string screenshot;
  bool lights = false, grey = false, bloom = false, fog = false;
  float aberration = 0;
};

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error("missing value after " + a);
      return argv[++i];
    };
    if (a == "--font") o.font = next();
    else if (a == "--size") std::sscanf(next().c_str(), "%dx%d", &o.width, &o.height);
    else if (a == "--frames") o.frames = std::atoi(next().c_str());
    else if (a == "--screenshot") o.screenshot = next();
    else if (a == "--lights") o.lights = true;
    else if (a == "--grey") o.grey = true;
    else if (a == "--bloom") o.bloom = true;
    else if (a == "--fog") o.fog = true;
    else if (a == "--aberration") o.aberration = static_cast<float>(std::atof(next().c_str()));
    else o.sprites = a;
  }
  if (o.sprites.empty())
    throw std::runtime_error(
        "usage: render_demo <sprite-dir> [--font f] [--size WxH] [--frames N] [--screenshot out.png] [--lights] "
        "[--grey] [--bloom] [--fog] [--aberration a]");
  if (!o.screenshot.empty() && o.frames == 0) o.frames = 3;
  return o;
}

constexpr int kUnlitLayer = 5;

// Night (ambient 0.25) with a warm lamp on the left and a flashlight cone from
// the bottom right pointing up and to the left.
eng::LightingState nightLighting() {
  eng::LightingState l;
  l.enabled = true;
  l.ambientColor = {0.8f, 0.85f, 1, 1};
  l.ambientIntensity = 0.25f;
  l.unlitFromLayer = kUnlitLayer;
  eng::Light2DDraw lamp;
  lamp.position = {-3.2f, 0.6f};
  lamp.radius = 2.2f;
  lamp.color = {1, 0.85f, 0.6f, 1};
  lamp.intensity = 1.3f;
  l.lights.push_back(lamp);
  eng::Light2DDraw torch;
  torch.position = {4.6f, -2.6f};
  torch.radius = 5;
  torch.intensity = 1.6f;
  torch.innerAngle = 25;
  torch.outerAngle = 45;
  torch.direction = 50;
  torch.falloff = 0.8f;
  l.lights.push_back(torch);
  return l;
}

eng::PostEffects effects(const Options& o, int frame) {
  eng::PostEffects p;
  p.bloom = o.bloom;
  p.saturation = o.grey ? -100 : 0;
  p.chromaticAberration = o.aberration;
  p.fog.enabled = o.fog;
  p.fog.time = frame / 60.0f;
  return p;
}

void drawScene(eng::Renderer& r, const std::vector<const eng::SpriteInfo*>& sprites, int frame, bool night) {
  using eng::Color;
  r.drawRect({0, 0}, {20, 20}, 0, Color{0.18f, 0.22f, 0.2f, 1}, -10, 0);
  // A row of sprites: 0, 45, 90 ... degrees; the second red, the third mirrored, the fourth half transparent.
  for (std::size_t i = 0; i < sprites.size() && i < 8; ++i) {
    eng::SpriteDraw d;
    d.sprite = sprites[i];
    d.position = {-4.2f + 1.2f * static_cast<float>(i), 1.2f};
    d.rotation = 45.0f * static_cast<float>(i);
    if (i == 1) d.tint = {1, 0.3f, 0.3f, 1};
    if (i == 2) d.flipX = true;
    if (i == 3) d.tint.a = 0.5f;
    r.drawSprite(d);
  }
  if (!sprites.empty()) {
    // Submitted first but on a higher layer, so it must cover the square below.
    eng::SpriteDraw top{sprites[0], {2.6f, -0.6f}, {1.5f, 1.5f}, static_cast<float>(frame), {}, 2, 0, false};
    r.drawSprite(top);
  }
  // A band across it on a lower layer (hidden behind the arrow), and one on the same layer with a higher order.
  r.drawRect({2.6f, -0.4f}, {1.6f, 0.25f}, 0, Color{0.2f, 0.5f, 1, 1}, 1, 0);
  r.drawRect({2.6f, -1.0f}, {1.6f, 0.25f}, 0, Color{0.9f, 0.2f, 0.9f, 1}, 2, 1);
  r.drawLine({-4.5f, -0.3f}, {1.0f, -0.3f}, 0.05f, Color{1, 1, 0, 1}, 0, 0);
  r.drawRect({-3.5f, -1.0f}, {1.0f, 0.5f}, 30, Color{0.9f, 0.5f, 0.1f, 1}, 0, 0);
  r.drawText("centred text", {0, -1.6f}, 0.6f, Color{1, 1, 1, 1}, eng::TextAlign::Center, 0, 0);
  r.drawText("left aligned at x = -4.5", {-4.5f, -2.4f}, 0.3f, Color{0.6f, 1, 0.6f, 1}, eng::TextAlign::Left, 0, 0);
  // On the unlit layer: as bright by night as by day.
  if (night) r.drawText("unlit layer", {3.4f, 2.4f}, 0.3f, Color{1, 1, 1, 1}, eng::TextAlign::Center, kUnlitLayer, 0);

  // HUD, laid out inside the camera's viewport so the crop bars never hide it.
  eng::Rect vp = eng::viewportPixels(r.camera(), r.screenSize());
  r.drawScreenRect({vp.x + 10, vp.y + 10, 300, 50}, Color{0, 0, 0, 0.5f});
  r.drawScreenText("Score 12345", {vp.x + 20, vp.y + 35}, 32, Color{1, 0.9f, 0.2f, 1}, eng::TextAlign::Left);
  r.drawScreenText("Wave 3", {vp.x + vp.w - 20, vp.y + 35}, 32, Color{1, 1, 1, 1}, eng::TextAlign::Right);
  if (!sprites.empty())
    r.drawScreenSprite(sprites.back(), {vp.x + vp.w - 110, vp.y + vp.h - 110, 90, 90}, Color{1, 1, 1, 1}, 30);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options o = parse(argc, argv);
    eng::Window window;
    window.create("render demo", o.width, o.height);
    eng::Camera2D camera;
    camera.orthographicSize = 3;
    camera.aspect = 16.0f / 9.0f;
    eng::Vec2 screen = window.drawableSize();
    camera.viewport = eng::cropViewport(screen.x, screen.y, camera.aspect);

    eng::SpriteAtlas atlas;
    atlas.load(o.sprites, eng::pixelsPerUnit(camera, screen), true);
    std::vector<const eng::SpriteInfo*> sprites;
    for (const auto& entry : std::filesystem::directory_iterator(o.sprites))
      if (const eng::SpriteInfo* s = atlas.find(entry.path().stem().string())) sprites.push_back(s);
    std::sort(sprites.begin(), sprites.end(), [](auto* a, auto* b) { return a->name < b->name; });
    auto renderer = eng::makeGlRenderer(window, atlas, o.font);

    for (int frame = 0; o.frames == 0 || frame < o.frames; ++frame) {
      SDL_Event e;
      bool quit = false;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quit = true;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) window.toggleFullscreen();
      }
      if (quit) break;
      screen = window.drawableSize();
      camera.viewport = eng::cropViewport(screen.x, screen.y, camera.aspect);
      renderer->beginFrame({0.1f, 0.1f, 0.3f, 1});
      renderer->setCamera(camera);
      if (o.lights) renderer->setLighting(nightLighting());
      renderer->setPostEffects(effects(o, frame));
      drawScene(*renderer, sprites, frame, o.lights);
      renderer->endFrame();
      if (!o.screenshot.empty() && frame == o.frames - 1 && renderer->saveScreenshot(o.screenshot))
        std::printf("wrote %s\n", o.screenshot.c_str());
      window.swap();
    }
    eng::RenderStats s = renderer->stats();
    std::printf("%d sprites, %d texts, %d shapes, %d quads in %d batches; GL %s\n", s.sprites, s.texts, s.shapes,
                s.quads, s.batches, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "render_demo: %s\n", e.what());
    return 1;
  }
}
