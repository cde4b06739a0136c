/*
 * Draws strings into white, premultiplied GL textures and keeps them in a map keyed by line height
 * and text. get() stamps an entry with the caller's frame number and evict() drops entries whose
 * stamp is too old, so both need the same frame counter. Fonts are opened on demand, one per point
 * size, and stay open until the destructor. Making and deleting textures needs the GL context to
 * be current, so the cache must be destroyed before the context.
 */
#include "engine/render/text_cache.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>

#include "engine/core/content_error.h"
#include "engine/core/log.h"

namespace eng {
namespace {

// About two seconds at 60 frames a second: long enough for blinking or
// alternating strings to stay cached.
constexpr std::uint64_t kKeepFrames = 120;

}  // namespace

TextCache::TextCache(const std::filesystem::path& fontFile) : file_(fontFile) {
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) throw ContentError(file_.string(), std::string("cannot start SDL_ttf: ") + TTF_GetError());
    ownsTtf_ = true;
  }
  // Sizes are asked for as line heights; learn the font's ratio once.
  constexpr int kProbe = 100;
  // font() takes points and does not use the ratio, so it can be called before lineHeightPerPoint_
  // is measured.
  TTF_Font* probe = font(kProbe);
  lineHeightPerPoint_ = static_cast<float>(TTF_FontHeight(probe)) / kProbe;
}

TextCache::~TextCache() {
  for (auto& [key, tex] : textures_) glDeleteTextures(1, &tex.id);
  // Fonts are closed while SDL_ttf is still running, so TTF_Quit() comes last.
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
  if (ownsTtf_) TTF_Quit();
}

int TextCache::pointsFor(float pixelHeight) const {
  // With a ratio of 1.2, a height of 24 px gives 20 points. Tiny heights would round to 0, which
  // is no usable size, hence the minimum of 1.
  return std::max(1, static_cast<int>(std::lround(pixelHeight / lineHeightPerPoint_)));
}

TTF_Font* TextCache::font(int points) {
  if (auto it = fonts_.find(points); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(file_.string().c_str(), points);
  if (!f) throw ContentError(file_.string(), std::string("cannot open font: ") + TTF_GetError());
  fonts_.emplace(points, f);
  return f;
}

const TextCache::Texture* TextCache::get(std::string_view utf8, int pixelHeight, std::uint64_t frame) {
  if (utf8.empty()) return nullptr;
  // The key is built in a kept buffer: most frames only look strings up.
  key_ = std::to_string(pixelHeight);
  // The separator keeps the height apart from the text: without it, height 1 with "2x" and height
  // 12 with "x" would share the key "12x".
  key_ += '\x1f';
  const std::size_t textStart = key_.size();
  key_ += utf8;
  if (auto it = textures_.find(key_); it != textures_.end()) {
    it->second.lastUsed = frame;
    return &it->second;
  }
  // A string_view need not end in a null character, but key_ does, so the text is read from its
  // tail.
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(font(pointsFor(static_cast<float>(pixelHeight))),
                                              key_.c_str() + textStart, SDL_Color{255, 255, 255, 255});
  if (!drawn) {
    logWarning(std::string("cannot draw text: ") + TTF_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return nullptr;
  // Premultiply like the sprite atlas: the glyphs are white, so colour = alpha.
  for (int y = 0; y < rgba->h; ++y) {
    // Rows may be padded, so each one starts at a multiple of pitch and not of width * 4.
    auto* p = static_cast<std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x, p += 4) p[0] = p[1] = p[2] = p[3];
  }
  Texture tex;
  tex.width = rgba->w;
  tex.height = rgba->h;
  tex.lastUsed = frame;
  glGenTextures(1, &tex.id);
  glBindTexture(GL_TEXTURE_2D, tex.id);
  // The row length is counted in pixels, hence the division by 4. It is context state, so it goes
  // back to 0 or later uploads would read their rows wrongly.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  // Map nodes do not move on a rehash, so the pointer holds until evict() erases the entry.
  return &textures_.emplace(key_, tex).first->second;
}

Vec2 TextCache::measure(std::string_view utf8, float pixelHeight) {
  if (utf8.empty() || pixelHeight <= 0) return {};
  TTF_Font* f = font(pointsFor(pixelHeight));
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, std::string(utf8).c_str(), &w, &h) != 0 || h <= 0) return {};
  // The whole point size seldom hits pixelHeight, so the width is scaled: 50 by 25 px measured for
  // a height of 24 gives 48 by 24.
  return {w * pixelHeight / h, pixelHeight};
}

void TextCache::evict(std::uint64_t frame) {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // Adding to the stamp avoids an unsigned wrap when lastUsed is ahead of frame. An entry
    // stamped 10 survives frame 130 and goes at 131.
    if (it->second.lastUsed + kKeepFrames < frame) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
