#pragma once
// Lines of text drawn by SDL_ttf into GL textures, kept while they are in use:
// HUD strings change rarely, so most frames draw only cached textures.
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"

namespace eng {

class TextCache {
 public:
  struct Texture {
    unsigned id = 0;             ///< GL texture, white premultiplied text.
    int width = 0;               ///< px.
    int height = 0;              ///< px, the font's line height.
    std::uint64_t lastUsed = 0;  ///< Frame number.
  };

  // Throws ContentError if the font cannot be opened.
  explicit TextCache(const std::filesystem::path& fontFile);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // One line at a line height of about pixelHeight; null for empty text.
  const Texture* get(std::string_view utf8, int pixelHeight, std::uint64_t frame);
  // Width and height in pixels at exactly pixelHeight.
  Vec2 measure(std::string_view utf8, float pixelHeight);
  // Frees textures not drawn for a while.
  void evict(std::uint64_t frame);

 private:
  TTF_Font* font(int points);
  // The font size whose line height is closest to pixelHeight.
  int pointsFor(float pixelHeight) const;

  std::filesystem::path file_;
  float lineHeightPerPoint_ = 1;  // font line height in px per point of size
  std::map<int, TTF_Font*> fonts_;
  std::unordered_map<std::string, Texture> textures_;
  std::string key_;  // get()'s look-up key, kept so a cached string costs no allocation
  bool ownsTtf_ = false;
};

}  // namespace eng
