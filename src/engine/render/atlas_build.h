#pragma once
// Drawing the sprite images into atlas pages, away from the atlas itself so
// it can run on a worker thread while the old pages are still on screen. The
// SVGs are drawn by several threads at once, and a finished atlas is kept in
// the user's cache folder, keyed by every sprite's bytes and the density, so
// the next launch at that density only reads it back.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite_atlas.h"

namespace eng {

// What the builder needs of one sprite (copied, so a worker shares nothing).
// A BuiltAtlas's placements follow the order of the sources.
struct AtlasSource {
  std::string name;               ///< File stem.
  std::filesystem::path file;     ///< SVG or PNG.
  Vec2 worldSize;                 ///< World units at scale 1.
  std::uint64_t contentHash = 0;  ///< Of the file's bytes when it was loaded.
};

// FNV-1a, 64-bit.
std::uint64_t hashBytes(std::string_view bytes, std::uint64_t seed = 14695981039346656037ull);

// The cache key of an atlas: the sources (names and bytes), the density and the page layout.
std::uint64_t atlasKey(const std::vector<AtlasSource>& sources, float pixelsPerUnit);

// Reads the cached atlas for key from cacheDir, or draws and packs the sources
// (and stores the result there, keeping the few most recent). An empty
// cacheDir draws every time. Safe to call from any thread. Throws ContentError
// if an image cannot be drawn; a missing, stale or damaged cache file is just
// drawn again.
BuiltAtlas buildAtlas(const std::vector<AtlasSource>& sources, float pixelsPerUnit,
                      const std::filesystem::path& cacheDir);

// The cache file's name for a key, and reading and writing one (exposed for tests).
std::filesystem::path atlasCacheFile(const std::filesystem::path& cacheDir, std::uint64_t key);
std::optional<BuiltAtlas> readAtlasCache(const std::filesystem::path& file, std::uint64_t key, std::size_t sprites);
void writeAtlasCache(const std::filesystem::path& file, std::uint64_t key, const BuiltAtlas& atlas);

}  // namespace eng
