/*
 * Keeps a name-ordered table of sprites and the pages their pixels were packed into. load() reads
 * the sizes, buildAtlas() draws the pages, on the calling thread or on a worker, and install()
 * swaps them in and points each sprite at its new region. New pages have no texture until upload()
 * runs. Installing deletes the old textures, so it belongs on the thread that owns the GL context.
 */
#include "engine/render/sprite_atlas.h"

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
#include "engine/render/atlas_build.h"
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

}  // namespace

void SpriteAtlas::load(const fs::path& dir, float pixelsPerUnit, bool rasterise) {
  // A draw of the old sprites has nothing left to update.
  if (pending_.valid()) pending_.wait();
  pending_ = {};
  queuedDensity_ = 0;
  // Must come before the pages are cleared, since they hold the texture names to delete.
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
    // The key is the stem alone, so a/hero.svg and b/hero.png clash even though folder and
    // extension differ.
    if (auto it = sprites_.find(name); it != sprites_.end())
      throw ContentError(file.string(), "duplicate sprite name '" + name + "' (also " + it->second.file.string() + ")");
    std::string bytes = readFile(file);
    Vec2 px = lowerExtension(file) == ".svg" ? readSvgPixelSize(bytes, file.string())
                                             : readPngPixelSize(bytes, file.string());
    SpriteInfo info;
    info.name = name;
    info.file = file;
    info.worldSize = px / kImagePixelsPerUnit;
    info.contentHash = hashBytes(bytes);
    sprites_.emplace(name, std::move(info));
  }
  if (rasterise) rerasterise(pixelsPerUnit);
}

namespace {
// Follows the map's name order, which install() relies on when it matches placements to sprites by
// position.
std::vector<AtlasSource> sourcesOf(const std::map<std::string, SpriteInfo, std::less<>>& sprites) {
  std::vector<AtlasSource> out;
  out.reserve(sprites.size());
  for (const auto& [name, s] : sprites) out.push_back({name, s.file, s.worldSize, s.contentHash});
  return out;
}
}  // namespace

SpriteAtlas::~SpriteAtlas() {
  // A draw still running finishes before the atlas goes.
  if (pending_.valid()) pending_.wait();
}

// If drawing throws, install() is not reached and the current pages stay in use.
void SpriteAtlas::rerasterise(float pixelsPerUnit) {
  install(buildAtlas(sourcesOf(sprites_), pixelsPerUnit, cacheDir_));
}

// One draw runs at a time and only the latest waiting density is kept. If 60 and then 80 are asked
// for while 50 is being drawn, 50 is installed first, 80 is drawn next and 60 is skipped.
void SpriteAtlas::rerasteriseInBackground(float pixelsPerUnit) {
  if (pending_.valid()) {
    queuedDensity_ = pixelsPerUnit;
    return;
  }
  pendingDensity_ = pixelsPerUnit;
  queuedDensity_ = 0;
  // std::launch::async matters: a deferred task would never report ready to the poll in
  // finishBackgroundDraw().
  pending_ = std::async(std::launch::async, [sources = sourcesOf(sprites_), pixelsPerUnit, dir = cacheDir_] {
    return buildAtlas(sources, pixelsPerUnit, dir);
  });
}

bool SpriteAtlas::finishBackgroundDraw(bool wait) {
  if (!pending_.valid()) return false;
  if (wait) {
    install(pending_.get());
    return true;
  }
  if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  bool installed = false;
  try {
    // get() rethrows what the worker threw and leaves pending_ invalid either way, so the queued
    // request below starts a draw instead of queueing again.
    install(pending_.get());
    installed = true;
  } catch (const std::exception& e) {
    logWarning(std::string("sprites not redrawn: ") + e.what());
  }
  // pixelsPerUnit_ is the new density after a successful install and the old one after a failure,
  // so a queued density equal to the pages now in use is dropped.
  if (queuedDensity_ > 0 && queuedDensity_ != pixelsPerUnit_) rerasteriseInBackground(queuedDensity_);
  queuedDensity_ = 0;
  return installed;
}

void SpriteAtlas::install(BuiltAtlas&& built) {
  // Checked before anything is released, so a mismatch leaves the current pages in place.
  if (built.placements.size() != sprites_.size()) throw std::logic_error("drawn atlas does not match its sprites");
  releaseTextures();
  pages_ = std::move(built.pages);
  pixelsPerUnit_ = built.pixelsPerUnit;
  std::size_t i = 0;
  for (auto& [name, s] : sprites_) {
    const AtlasPlacement& p = built.placements[i++];
    const AtlasPage& page = pages_[static_cast<std::size_t>(p.page)];
    s.page = p.page;
    s.pixelWidth = p.w;
    s.pixelHeight = p.h;
    // Page pixels become fractions: on a page 2048 wide, x = 512 and w = 256 give 0.25 and 0.125.
    s.uv = {float(p.x) / page.width, float(p.y) / page.height, float(p.w) / page.width, float(p.h) / page.height};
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
    // Skips pages already on the GPU, whose pixel data has been emptied.
    if (page.texture != 0) continue;
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.width, page.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, page.rgba.data());
    // The default minifying filter needs mipmaps, and none are made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    page.texture = tex;
    // The GPU has the pixels now; 16 MB a page is worth giving back.
    page.rgba = {};
  }
}

// Clearing the name makes a second call do nothing. Uploaded pages no longer hold their pixels, so
// after this the sprites must be drawn again before they can be shown.
void SpriteAtlas::releaseTextures() {
  for (AtlasPage& page : pages_) {
    if (page.texture == 0) continue;
    GLuint tex = page.texture;
    glDeleteTextures(1, &tex);
    page.texture = 0;
  }
}

}  // namespace eng
