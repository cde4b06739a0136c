/*
 * Collects a frame's quads in two lists, one in world units and one in window pixels, and draws
 * them when the frame ends. endFrame builds both lists into shared vertex and batch arrays,
 * uploads them once, draws the world through the camera, then the overlay on top. A lit or
 * post-processed world takes a detour through the offscreen effects. beginFrame must come first,
 * since it empties the lists and fixes the screen size the rest of the frame relies on. Camera,
 * lighting and effects carry over between frames until set again.
 */
#include "engine/render/gl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/gl_effects.h"
#include "engine/render/gl_offset.h"
#include "engine/render/gl_program.h"
#include "engine/render/quad_batch.h"
#include "engine/render/text_cache.h"

namespace eng {
namespace {

constexpr Rect kFullUv{0, 0, 1, 1};
// World text is rasterised at its on-screen size, within reason.
constexpr float kMaxTextPixels = 512;

// Turns a text anchor into the centre makeQuad wants: with anchor 100 and width 40, Left gives
// 120, Right 80 and Center 100.
float alignedCentreX(float anchorX, float width, TextAlign align) {
  switch (align) {
    case TextAlign::Left: return anchorX + width / 2;
    case TextAlign::Right: return anchorX - width / 2;
    case TextAlign::Center: break;
  }
  return anchorX;
}

class GlRenderer final : public Renderer {
 public:
  // The GL context must be current before construction starts, because post_ is built in the
  // member initialisation, ahead of this body.
  GlRenderer(Window& window, SpriteAtlas& atlas, const std::filesystem::path& fontFile)
      : window_(window), atlas_(atlas), text_(fontFile) {
    program_ = compileSpriteProgram();
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers the index buffer and the attribute layout, so binding vao_ later
    // restores both. It does not remember the GL_ARRAY_BUFFER binding, which is why endFrame binds
    // vbo_ again. The attribute numbers match the locations in the sprite vertex shader.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, glOffset(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, glOffset(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised bytes: a stored 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, glOffset(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, glOffset(offsetof(Vertex, textured)));
    glBindVertexArray(0);

    // Flat-colour batches still bind something complete to sample from.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    atlas_.upload();
  }

  // Members are destroyed after this body, post_ with its GL objects among them, so the context
  // must stay current until the whole object is gone.
  ~GlRenderer() override {
    atlas_.releaseTextures();
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_.id);
  }

  // The drawable size is read once here, so text sizing, the viewport and the overlay agree even
  // if the window is resized before endFrame.
  void beginFrame(Color clear) override {
    clear_ = clear;
    screen_ = window_.drawableSize();
    world_.clear();
    overlay_.clear();
    current_ = {};
  }

  void setCamera(const Camera2D& camera) override { camera_ = camera; }
  const Camera2D& camera() const override { return camera_; }
  void setLighting(const LightingState& lighting) override { lighting_ = lighting; }
  void setPostEffects(const PostEffects& effects) override { postEffects_ = effects; }

  void drawSprite(const SpriteDraw& d) override {
    // page indexes the atlas pages unchecked in pageTexture, so a negative one has to be turned
    // away here; such sprites are not counted either.
    if (!d.sprite || d.sprite->page < 0) return;
    Vec2 half{d.sprite->worldSize.x * d.scale.x / 2, d.sprite->worldSize.y * d.scale.y / 2};
    world_.add(pageTexture(*d.sprite), makeQuad(d.position, half, d.rotation, d.sprite->uv, d.flipX, d.tint, false),
               d.sortingLayer, d.order);
    ++current_.sprites;
  }

  void drawRect(Vec2 centre, Vec2 size, float rotation, Color color, int layer, int order) override {
    // Texture 0 marks a flat-colour quad; drawBatches binds the white texel for it.
    world_.add(0, makeQuad(centre, size / 2, rotation, {}, false, color, false), layer, order);
    ++current_.shapes;
  }

  void drawLine(Vec2 a, Vec2 b, float width, Color color, int layer, int order) override {
    world_.add(0, makeLineQuad(a, b, width, color), layer, order);
    ++current_.shapes;
  }

  void drawText(std::string_view utf8, Vec2 position, float heightWorld, Color color, TextAlign align, int layer,
                int order) override {
    // This size sets only the sharpness, as the quad is sized from heightWorld. Half a unit at 64
    // pixels per unit is rasterised 32 pixels high; past the cap the texture is stretched. The
    // camera is read now, so one set later in the frame does not change the raster size.
    float px = std::clamp(heightWorld * pixelsPerUnit(camera_, screen_), 1.0f, kMaxTextPixels);
    const TextCache::Texture* tex = text_.get(utf8, static_cast<int>(std::lround(px)), frame_);
    if (!tex) return;
    // Keeps the texture's proportions: 200 by 40 pixels drawn 0.5 units high is 2.5 units wide.
    float width = tex->width * heightWorld / tex->height;
    Vec2 centre{alignedCentreX(position.x, width, align), position.y};
    world_.add(tex->id, makeQuad(centre, {width / 2, heightWorld / 2}, 0, kFullUv, false, color, false), layer, order);
    ++current_.texts;
  }

  void drawScreenSprite(const SpriteInfo* sprite, Rect px, Color tint, float rotation) override {
    if (!sprite || sprite->page < 0) return;
    Vec2 half{px.w / 2, px.h / 2};
    overlay_.add(pageTexture(*sprite),
                 makeQuad({px.x + half.x, px.y + half.y}, half, rotation, sprite->uv, false, tint, true));
    ++current_.sprites;
  }

  void drawScreenRect(Rect px, Color color) override {
    addScreenRect(px, color);
    ++current_.shapes;
  }

  void drawScreenText(std::string_view utf8, Vec2 px, float pixelHeight, Color color, TextAlign align) override {
    if (pixelHeight <= 0) return;
    const TextCache::Texture* tex = text_.get(utf8, static_cast<int>(std::lround(pixelHeight)), frame_);
    if (!tex) return;
    // The quad uses the unrounded height, so a fractional pixelHeight scales the rasterised text
    // slightly.
    float width = tex->width * pixelHeight / tex->height;
    Vec2 centre{alignedCentreX(px.x, width, align), px.y};
    overlay_.add(tex->id, makeQuad(centre, {width / 2, pixelHeight / 2}, 0, kFullUv, false, color, true));
    ++current_.texts;
  }

  Vec2 measureScreenText(std::string_view utf8, float pixelHeight) override { return text_.measure(utf8, pixelHeight); }

  void endFrame() override;

  Vec2 screenSize() const override { return screen_; }
  bool saveScreenshot(const std::filesystem::path& path) override;
  RenderStats stats() const override { return last_; }

 private:
  unsigned pageTexture(const SpriteInfo& s) const { return atlas_.pages()[static_cast<std::size_t>(s.page)].texture; }
  void addScreenRect(Rect px, Color color) {
    // px starts at its top-left corner while makeQuad takes a centre and half extents: {10, 20,
    // 100, 40} becomes centre (60, 40) and half (50, 20).
    Vec2 half{px.w / 2, px.h / 2};
    overlay_.add(0, makeQuad({px.x + half.x, px.y + half.y}, half, 0, {}, false, color, true));
  }
  // Sprite program, blending and vertices bound, with a pass's transform (see SpriteProgram).
  void useSpriteProgram(const float transform[4]);
  void drawBatches(std::size_t first, std::size_t last);
  void ensureIndices(std::size_t quads);

  Window& window_;
  SpriteAtlas& atlas_;
  TextCache text_;
  SpriteProgram program_;
  GlEffects post_;
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0, white_ = 0;
  std::size_t indexQuads_ = 0;  // quads the index buffer covers
  Camera2D camera_;
  LightingState lighting_;
  PostEffects postEffects_;
  Color clear_;
  Vec2 screen_;
  QuadList world_, overlay_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  // current_ counts the frame being built; last_ is the finished one that stats() reports.
  RenderStats current_, last_;
  std::uint64_t frame_ = 0;
};

// Makes the index buffer cover at least this many quads. The pattern is the same for each quad, so
// it is rebuilt only on growth, at least doubling: going from 100 to 101 quads allocates 200. vao_
// must be bound, because the index buffer binding belongs to it.
void GlRenderer::ensureIndices(std::size_t quads) {
  if (quads <= indexQuads_) return;
  indexQuads_ = std::max<std::size_t>(quads, indexQuads_ * 2);
  std::vector<GLuint> indices(indexQuads_ * 6);
  for (std::size_t q = 0; q < indexQuads_; ++q) {
    auto base = static_cast<GLuint>(q * 4);
    // Two triangles sharing a diagonal; quad 1 starts at vertex 4 and gives 4, 5, 6 and 6, 7, 4.
    const GLuint quad[6] = {base, base + 1, base + 2, base + 2, base + 3, base};
    std::copy(std::begin(quad), std::end(quad), indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
}

void GlRenderer::useSpriteProgram(const float transform[4]) {
  glEnable(GL_BLEND);
  // Source colours are already multiplied by alpha, hence GL_ONE; using the source alpha here
  // would darken soft edges.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_.id);
  glUniform1i(program_.texture, 0);
  glUniform4f(program_.transform, transform[0], transform[1], transform[2], transform[3]);
  // The sampler reads unit 0, so that unit must be active for the texture binds in drawBatches to
  // reach it.
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
}

// Draws batches first up to but not including last. Call useSpriteProgram beforehand, as this sets
// nothing but textures. The offset is in bytes: a batch starting at quad 3 begins at 3 * 6 * 4 =
// 72.
void GlRenderer::drawBatches(std::size_t first, std::size_t last) {
  for (std::size_t i = first; i < last; ++i) {
    const Batch& b = batches_[i];
    glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture : white_);
    glDrawElements(GL_TRIANGLES, b.quadCount * 6, GL_UNSIGNED_INT,
                   glOffset(static_cast<std::size_t>(b.firstQuad) * 6 * sizeof(GLuint)));
  }
}

void GlRenderer::endFrame() {
  const int w = static_cast<int>(screen_.x), h = static_cast<int>(screen_.y);
  // The camera viewport in whole pixels, y down.
  Rect vp = viewportPixels(camera_, screen_);
  const int vx = static_cast<int>(std::lround(vp.x)), vy = static_cast<int>(std::lround(vp.y));
  // The size comes from the rounded edges, not from rounding the size itself, so neighbouring
  // edges meet without a gap. With x 0.4 and width 100.2 the edges are 0 and 101, giving 101
  // pixels where plain rounding would give 100.
  const int vw = static_cast<int>(std::lround(vp.x + vp.w)) - vx, vh = static_cast<int>(std::lround(vp.y + vp.h)) - vy;
  // Outside the viewport the window keeps the clear colour: the camera's
  // background, so the bars match the scene and the UI draws over them.

  vertices_.clear();
  batches_.clear();
  const bool lit = lighting_.enabled;
  // The batch list ends up in three runs: lit world up to unlitBatches, unlit world up to
  // worldBatches, then the overlay. The draws below depend on this order.
  const std::size_t unlitBatches = world_.build(true, vertices_, batches_, lit ? lighting_.unlitFromLayer : INT_MAX);
  const std::size_t worldBatches = batches_.size();
  overlay_.build(false, vertices_, batches_);
  // Unlit and plain, the world goes straight to the window as it always has.
  const bool offscreen = lit || !isNeutral(postEffects_);

  // A window without area skips the GL work, but the statistics, text eviction and frame count
  // below still advance.
  if (w > 0 && h > 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The scissor test would also clip glClear and leave old pixels in the bars.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, w, h);
    glClearColor(clear_.r, clear_.g, clear_.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    // Four vertices make a quad. This has to follow the vao_ bind above, or the indices would go
    // to another vertex array's buffer.
    ensureIndices(vertices_.size() / 4);

    if (vw > 0 && vh > 0) {
      Rect view = visibleWorldRect(camera_, screen_);
      float sx = 2 / view.w, sy = 2 / view.h;
      // Maps the view's edges to -1 and 1 in clip space. With view.x 10 and view.w 20, sx is 0.1
      // and the offset -2, so x 10 lands on -1 and x 30 on 1.
      const float world[4] = {sx, sy, -1 - view.x * sx, -1 - view.y * sy};
      // For h 720, vy 20 and vh 600 the viewport starts 100 rows up.
      const int bottom = h - vy - vh;  // GL counts viewport rows from the bottom
      if (offscreen) {
        post_.beginWorld(vw, vh, clear_);
        useSpriteProgram(world);
        drawBatches(0, unlitBatches);
        if (lit) {
          post_.applyLighting(lighting_, world);
          // The light pass draws with its own program and vertex array, so the sprite state has to
          // be set again before the unlit layers.
          useSpriteProgram(world);
        }
        // These layers come after the light multiply and keep their own colours, yet still go
        // through the effects in present. Without lighting, the two ranges together still cover
        // the whole world.
        drawBatches(unlitBatches, worldBatches);
        post_.present(postEffects_, view, vx, bottom, vw, vh);
      } else {
        glViewport(vx, bottom, vw, vh);
        useSpriteProgram(world);
        drawBatches(0, worldBatches);
      }
    }
    // The overlay spans the whole window, bars included, so the camera's viewport must be undone
    // first.
    glViewport(0, 0, w, h);
    // Window pixels with y down: at 1280 by 720, (0, 0) maps to (-1, 1) and (1280, 720) to (1,
    // -1).
    const float pixels[4] = {2.0f / w, -2.0f / h, -1, 1};
    useSpriteProgram(pixels);
    drawBatches(worldBatches, batches_.size());
    glBindVertexArray(0);
  }

  current_.quads = static_cast<int>(vertices_.size() / 4);
  current_.batches = static_cast<int>(batches_.size());
  last_ = current_;
  // Eviction runs before the counter moves on, so it sees the same frame number this frame's text
  // lookups passed.
  text_.evict(frame_);
  ++frame_;
}

// Reads back the currently bound framebuffer at the size beginFrame recorded. Returns false on an
// empty size or when the surface or file cannot be made; the last two are logged.
bool GlRenderer::saveScreenshot(const std::filesystem::path& path) {
  const int w = static_cast<int>(screen_.x), h = static_cast<int>(screen_.y);
  if (w <= 0 || h <= 0) return false;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    logWarning(std::string("cannot take a screenshot: ") + SDL_GetError());
    return false;
  }
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  // Rows arrive without padding, matching the w * 4 step used in the copy below.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows run bottom-up; the window has no meaningful alpha.
  for (int y = 0; y < h; ++y) {
    // The surface may pad its rows, so the target advances by pitch. With h 720, row 0 is filled
    // from GL row 719.
    auto* row = static_cast<std::uint8_t*>(shot->pixels) + static_cast<std::ptrdiff_t>(y) * shot->pitch;
    std::memcpy(row, pixels.data() + static_cast<std::size_t>(h - 1 - y) * w * 4, static_cast<std::size_t>(w) * 4);
    for (int x = 0; x < w; ++x) row[x * 4 + 3] = 255;
  }
  bool ok = IMG_SavePNG(shot, path.string().c_str()) == 0;
  if (!ok) logWarning(path.string() + ": cannot write the screenshot: " + IMG_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace

std::unique_ptr<Renderer> makeGlRenderer(Window& window, SpriteAtlas& atlas, const std::filesystem::path& fontFile) {
  return std::make_unique<GlRenderer>(window, atlas, fontFile);
}

}  // namespace eng
