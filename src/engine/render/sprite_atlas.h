#pragma once
// Every sprite image of the game, found by file stem. Headless runs only read
// the sizes; the windowed game rasterises the SVGs at the screen's density and
// packs them into a few large textures so whole layers draw in one batch. A
// drawn atlas is kept in a cache folder, and a new density can be drawn on a
// worker thread while the current pages stay on screen.
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct SpriteInfo {
  std::string name;               ///< File stem, e.g. "player1".
  std::filesystem::path file;     ///< The image it was read from.
  Vec2 worldSize;                 ///< Size at scale 1, world units (image pixels / 100).
  int page = -1;                  ///< Atlas page holding the pixels; -1 when not rasterised.
  Rect uv;                        ///< Region in the page, 0..1, x and y of the top-left corner.
  int pixelWidth = 0;             ///< Rasterised width, px.
  int pixelHeight = 0;            ///< Rasterised height, px.
  std::uint64_t contentHash = 0;  ///< Of the file's bytes as loaded; keys the drawn-atlas cache.
};

struct AtlasPage {
  int width = 0;                   ///< px.
  int height = 0;                  ///< px.
  std::vector<std::uint8_t> rgba;  ///< Premultiplied RGBA, rows top-down; released once uploaded.
  unsigned texture = 0;            ///< GL texture name after upload(), else 0.
};

// Where one sprite landed, in page pixels (x, y = top-left of the image, inside its padding).
struct AtlasPlacement {
  int page = 0;
  int x = 0, y = 0, w = 0, h = 0;
};

// Pages drawn at one density, before they are installed in an atlas.
struct BuiltAtlas {
  float pixelsPerUnit = 0;  ///< Screen pixels per world unit drawn at.
  std::vector<AtlasPage> pages;
  std::vector<AtlasPlacement> placements;  ///< One per sprite, in name order.
};

class SpriteAtlas {
 public:
  static constexpr int kPageSize = 2048;  ///< Page width and height, px.
  static constexpr int kPadding = 2;      ///< Transparent border round each sprite, px.
  static constexpr float kImagePixelsPerUnit = 100;

  SpriteAtlas() = default;
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // Reads every .svg and .png under dir (recursively), replacing what was
  // loaded before (earlier SpriteInfo pointers become invalid). With rasterise
  // the images are drawn at pixelsPerUnit screen pixels per world unit and
  // packed into pages. Throws ContentError for a missing directory, an
  // unreadable or broken image, or two images with the same stem.
  void load(const std::filesystem::path& dir, float pixelsPerUnit, bool rasterise);
  // Draws the loaded sprites again at a new density (the window grew) and
  // packs them into fresh pages; call upload() after it. Each SpriteInfo is
  // updated in place, so pointers from find() stay valid. Throws ContentError
  // like load() if an image can no longer be drawn.
  void rerasterise(float pixelsPerUnit);
  // Starts drawing the sprites at a new density on a worker thread; the
  // current pages stay in use until finishBackgroundDraw() installs the new
  // ones. A request while one is running replaces what it will install.
  void rerasteriseInBackground(float pixelsPerUnit);
  // Call once a frame: true when new pages were installed (SpriteInfo updated
  // in place; call upload() next). A sprite that could not be drawn keeps the
  // current pages, with a warning. With wait, blocks until the draw is done
  // and throws ContentError for a sprite that could not be drawn (a launch
  // that drew its first pages in the background).
  bool finishBackgroundDraw(bool wait = false);
  // The density being drawn in the background, or 0 when none is.
  float pendingPixelsPerUnit() const { return pending_.valid() ? pendingDensity_ : 0; }
  // Folder that keeps drawn atlases between runs (the user's cache); empty keeps none.
  void setCacheDirectory(std::filesystem::path dir) { cacheDir_ = std::move(dir); }

  // Null if no image has that stem.
  const SpriteInfo* find(std::string_view name) const;

  std::size_t size() const { return sprites_.size(); }
  bool rasterised() const { return rasterised_; }
  /// Screen pixels per world unit the sprites were drawn at (0 when not rasterised).
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::vector<AtlasPage>& pages() const { return pages_; }

  // Turns the pages into GL textures; needs a current GL context and a
  // rasterised atlas. The GL renderer calls it, and releaseTextures() before
  // its context goes away.
  void upload();
  void releaseTextures();

 private:
  void install(BuiltAtlas&& built);

  std::map<std::string, SpriteInfo, std::less<>> sprites_;
  std::vector<AtlasPage> pages_;
  bool rasterised_ = false;
  float pixelsPerUnit_ = 0;
  std::filesystem::path cacheDir_;
  std::future<BuiltAtlas> pending_;
  float pendingDensity_ = 0;
  float queuedDensity_ = 0;  // asked for while another draw was running
};

}  // namespace eng
