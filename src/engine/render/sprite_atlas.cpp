#include "engine/render/sprite_atlas.h"

#include <SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/content_error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/image_size.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

std::string lowerExtension(const fs::path& p) { return toLower(p.extension().string()); }

std::string readFile(const fs::path& file) {
  auto bytes = readWholeFile(file);
  if (!bytes) throw ContentError(file.string(), "cannot be read");
  return std::move(*bytes);
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Decodes one image into RGBA bytes. SVGs are drawn at the requested size;
// PNGs keep their own pixels and are scaled when drawn.
SurfacePtr rasteriseImage(const SpriteInfo& sprite, int width, int height) {
  std::string bytes = readFile(sprite.file);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SurfacePtr decoded(lowerExtension(sprite.file) == ".svg" ? IMG_LoadSizedSVG_RW(rw, width, height)
                                                           : IMG_Load_RW(rw, 0));
  SDL_RWclose(rw);
  if (!decoded) throw ContentError(sprite.file.string(), std::string("cannot be drawn: ") + IMG_GetError());
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) throw ContentError(sprite.file.string(), std::string("cannot be converted: ") + SDL_GetError());
  return rgba;
}

// Premultiplied copy, so linear filtering at sprite edges blends towards
// transparent instead of towards the padding's black.
void blitPremultiplied(const SDL_Surface& src, AtlasPage& page, int x0, int y0) {
  for (int y = 0; y < src.h; ++y) {
    const auto* in = static_cast<const std::uint8_t*>(src.pixels) + y * src.pitch;
    std::uint8_t* out = page.rgba.data() + (static_cast<std::size_t>(y0 + y) * page.width + x0) * 4;
    for (int x = 0; x < src.w; ++x, in += 4, out += 4) {
      unsigned a = in[3];
      for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((in[c] * a + 127) / 255);
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
}

}  // namespace

void SpriteAtlas::load(const fs::path& dir, float pixelsPerUnit, bool rasterise) {
  releaseTextures();
  sprites_.clear();
  pages_.clear();
  rasterised_ = false;
  pixelsPerUnit_ = rasterise ? pixelsPerUnit : 0;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) throw ContentError(dir.string(), "sprite directory not found");

  // Sorted, so every run lays the atlas out the same.
  for (const fs::path& file : filesUnder(dir, {".svg", ".png"})) {
    std::string name = file.stem().string();
    if (auto it = sprites_.find(name); it != sprites_.end())
      throw ContentError(file.string(), "duplicate sprite name '" + name + "' (also " + it->second.file.string() + ")");
    std::string bytes = readFile(file);
    Vec2 px = lowerExtension(file) == ".svg" ? readSvgPixelSize(bytes, file.string())
                                             : readPngPixelSize(bytes, file.string());
    SpriteInfo info;
    info.name = name;
    info.file = file;
    info.worldSize = px / kImagePixelsPerUnit;
    sprites_.emplace(name, std::move(info));
  }
  if (rasterise) this->rasterise(pixelsPerUnit);
}

void SpriteAtlas::rerasterise(float pixelsPerUnit) {
  releaseTextures();
  pages_.clear();
  rasterised_ = false;
  pixelsPerUnit_ = pixelsPerUnit;
  rasterise(pixelsPerUnit);
}

namespace {
// Copies each sprite's outermost pixels into its padding. Linear filtering at
// a sprite's edge then blends with its own colour instead of the transparent
// gap, so tiles laid side by side show no seams.
void extrudeEdges(AtlasPage& page, int x, int y, int w, int h) {
  auto px = [&](int cx, int cy) { return &page.rgba[(static_cast<std::size_t>(cy) * page.width + cx) * 4]; };
  for (int row = y; row < y + h; ++row)
    for (int k = 1; k <= SpriteAtlas::kPadding; ++k) {
      std::copy_n(px(x, row), 4, px(x - k, row));
      std::copy_n(px(x + w - 1, row), 4, px(x + w - 1 + k, row));
    }
  for (int k = 1; k <= SpriteAtlas::kPadding; ++k) {
    std::copy_n(px(x - SpriteAtlas::kPadding, y), 4 * (w + 2 * SpriteAtlas::kPadding), px(x - SpriteAtlas::kPadding, y - k));
    std::copy_n(px(x - SpriteAtlas::kPadding, y + h - 1), 4 * (w + 2 * SpriteAtlas::kPadding),
                px(x - SpriteAtlas::kPadding, y + h - 1 + k));
  }
}
}  // namespace

void SpriteAtlas::rasterise(float pixelsPerUnit) {
  struct Item {
    SpriteInfo* sprite;
    SurfacePtr surface;
  };
  std::vector<Item> items;
  const int maxSide = kPageSize - 2 * kPadding;
  for (auto& [name, sprite] : sprites_) {
    float w = std::max(1.0f, std::round(sprite.worldSize.x * pixelsPerUnit));
    float h = std::max(1.0f, std::round(sprite.worldSize.y * pixelsPerUnit));
    if (w > maxSide || h > maxSide) {
      float shrink = maxSide / std::max(w, h);
      w = std::max(1.0f, std::floor(w * shrink));
      h = std::max(1.0f, std::floor(h * shrink));
      logWarning(sprite.file.string() + ": too large for an atlas page at this resolution, drawn smaller");
    }
    SurfacePtr s = rasteriseImage(sprite, static_cast<int>(w), static_cast<int>(h));
    if (s->w > maxSide || s->h > maxSide)
      throw ContentError(sprite.file.string(), "image is larger than an atlas page");
    items.push_back({&sprite, std::move(s)});
  }

  // Shelf packing, tallest first: rows of similar height waste little space.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.surface->h > b.surface->h; });
  int x = 0, y = 0, shelfHeight = 0;
  for (Item& item : items) {
    int cellW = item.surface->w + 2 * kPadding;
    int cellH = item.surface->h + 2 * kPadding;
    if (x + cellW > kPageSize) {
      y += shelfHeight;
      x = 0;
      shelfHeight = 0;
    }
    if (pages_.empty() || y + cellH > kPageSize) {
      AtlasPage page;
      page.width = page.height = kPageSize;
      page.rgba.assign(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
      pages_.push_back(std::move(page));
      x = y = shelfHeight = 0;
    }
    AtlasPage& page = pages_.back();
    blitPremultiplied(*item.surface, page, x + kPadding, y + kPadding);
    extrudeEdges(page, x + kPadding, y + kPadding, item.surface->w, item.surface->h);
    SpriteInfo& s = *item.sprite;
    s.page = static_cast<int>(pages_.size()) - 1;
    s.pixelWidth = item.surface->w;
    s.pixelHeight = item.surface->h;
    s.uv = {float(x + kPadding) / page.width, float(y + kPadding) / page.height, float(s.pixelWidth) / page.width,
            float(s.pixelHeight) / page.height};
    x += cellW;
    shelfHeight = std::max(shelfHeight, cellH);
  }
  rasterised_ = true;
}

const SpriteInfo* SpriteAtlas::find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

void SpriteAtlas::upload() {
  if (!rasterised_ && !sprites_.empty()) throw std::logic_error("sprite atlas was loaded without rasterising");
  for (AtlasPage& page : pages_) {
    if (page.texture != 0) continue;
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.width, page.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, page.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    page.texture = tex;
    // The GPU has the pixels now; 16 MB a page is worth giving back.
    page.rgba = {};
  }
}

void SpriteAtlas::releaseTextures() {
  for (AtlasPage& page : pages_) {
    if (page.texture == 0) continue;
    GLuint tex = page.texture;
    glDeleteTextures(1, &tex);
    page.texture = 0;
  }
}

}  // namespace eng
