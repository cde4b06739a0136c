/*
 * Turns sprite images into fixed-size RGBA pages for one pixel density, or loads the same result
 * from a cache folder. buildAtlas derives a key that names the cache file; if that file passes its
 * checks it is returned, otherwise the images are drawn on several threads, packed on the calling
 * thread and stored. Placements keep the order of the sources, whatever order the packing takes,
 * so callers can match them by index. An image that cannot be drawn or does not fit throws
 * ContentError, while a cache file that fails its checks counts as absent and a failed write only
 * logs a warning.
 */
#include "engine/render/atlas_build.h"

#include <SDL_image.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/content_error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Bump when the page layout or the file format changes: old files then never match.
constexpr std::string_view kCacheFormat = "grubbles atlas 1";
// Leads every cache file; readAtlasCache compares it before it looks at any other field.
constexpr char kMagic[8] = {'G', 'R', 'B', 'A', 'T', 'L', 'A', 'S'};
// Atlases kept in the cache folder; older ones are removed.
constexpr std::size_t kCachedAtlases = 4;
// Drawing threads at most; the SVGs are small, so more only contend.
constexpr unsigned kMaxDrawThreads = 8;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Decodes one image into RGBA bytes. SVGs are drawn at the requested size;
// PNGs keep their own pixels and are scaled when drawn.
SurfacePtr rasteriseImage(const AtlasSource& sprite, int width, int height) {
  auto bytes = readWholeFile(sprite.file);
  if (!bytes) throw ContentError(sprite.file.string(), "cannot be read");
  // SDL reads straight from `bytes` without copying, so the buffer has to stay alive until the
  // close below.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  const bool svg = toLower(sprite.file.extension().string()) == ".svg";
  // Neither call closes `rw` (the 0 tells IMG_Load_RW not to), so the one close below serves both.
  SurfacePtr decoded(svg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0));
  SDL_RWclose(rw);
  if (!decoded) throw ContentError(sprite.file.string(), std::string("cannot be drawn: ") + IMG_GetError());
  // RGBA32 means the byte order R, G, B, A on any machine, which blitPremultiplied relies on when
  // it indexes channels.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) throw ContentError(sprite.file.string(), std::string("cannot be converted: ") + SDL_GetError());
  return rgba;
}

// The drawn size of a sprite at a density, shrunk to fit a page.
void drawnSize(const AtlasSource& sprite, float pixelsPerUnit, int& w, int& h) {
  // Padding sits on both sides of a sprite, so it counts twice.
  const int maxSide = SpriteAtlas::kPageSize - 2 * SpriteAtlas::kPadding;
  float fw = std::max(1.0f, std::round(sprite.worldSize.x * pixelsPerUnit));
  float fh = std::max(1.0f, std::round(sprite.worldSize.y * pixelsPerUnit));
  if (fw > maxSide || fh > maxSide) {
    // One factor for both sides keeps the proportions. If maxSide were 1000, a 2000 x 500 sprite
    // would get 0.5 and become 1000 x 250. Rounding down keeps the longer side within the limit,
    // and a thin side stays at least one pixel.
    float shrink = maxSide / std::max(fw, fh);
    fw = std::max(1.0f, std::floor(fw * shrink));
    fh = std::max(1.0f, std::floor(fh * shrink));
    logWarning(sprite.file.string() + ": too large for an atlas page at this resolution, drawn smaller");
  }
  w = static_cast<int>(fw);
  h = static_cast<int>(fh);
}

// Draws every source, several at a time; the first error is thrown once all stop.
std::vector<SurfacePtr> drawAll(const std::vector<AtlasSource>& sources, float pixelsPerUnit) {
  // Decoder set-up is not thread-safe: do it here, once, before the workers.
  IMG_Init(IMG_INIT_PNG);
  // Sized up front: each worker writes only the slots whose index it took, so the vector itself
  // needs no lock.
  std::vector<SurfacePtr> surfaces(sources.size());
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&] {
    // The atomic increment returns the old value, so no index is handed out twice.
    for (std::size_t i = next++; i < sources.size(); i = next++) {
      try {
        int w = 0, h = 0;
        drawnSize(sources[i], pixelsPerUnit, w, h);
        surfaces[i] = rasteriseImage(sources[i], w, h);
      } catch (...) {
        // An exception leaving a thread's function would end the program, so it is kept here and
        // rethrown by the caller's thread.
        std::lock_guard<std::mutex> lock(failureLock);
        if (!failure) failure = std::current_exception();
        // Pushes the counter past the end: the other workers finish their current image and then
        // stop.
        next = sources.size();
      }
    }
  };
  // hardware_concurrency() may return 0 when the count is unknown; the clamp makes that 1.
  const unsigned threads = std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, kMaxDrawThreads);
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread works too. With 8 threads allowed and 3 sources, two
  // are started and the caller is the third.
  for (unsigned t = 1; t < threads && t < sources.size(); ++t) pool.emplace_back(work);
  work();
  // The workers use this function's locals, so all must have ended before the failure is read or
  // the surfaces are returned.
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
  return surfaces;
}

// Premultiplied copy, so linear filtering at sprite edges blends towards
// transparent instead of towards the padding's black.
void blitPremultiplied(const SDL_Surface& src, AtlasPage& page, int x0, int y0) {
  for (int y = 0; y < src.h; ++y) {
    // Rows are stepped by pitch, which can be larger than width * 4.
    const auto* in = static_cast<const std::uint8_t*>(src.pixels) + static_cast<std::ptrdiff_t>(y) * src.pitch;
    std::uint8_t* out = page.rgba.data() + (static_cast<std::size_t>(y0 + y) * page.width + x0) * 4;
    for (int x = 0; x < src.w; ++x, in += 4, out += 4) {
      unsigned a = in[3];
      // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. Opaque
      // pixels keep their colour and fully transparent ones become zero.
      for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((in[c] * a + 127) / 255);
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
}

// Copies each sprite's outermost pixels into its padding. Linear filtering at
// a sprite's edge then blends with its own colour instead of the transparent
// gap, so tiles laid side by side show no seams.
void extrudeEdges(AtlasPage& page, int x, int y, int w, int h) {
  // Writes this many pixels beyond the sprite on all four sides, so the caller must have reserved
  // them; drawAndPack does so with its cells.
  constexpr int pad = SpriteAtlas::kPadding;
  auto px = [&](int cx, int cy) { return &page.rgba[(static_cast<std::size_t>(cy) * page.width + cx) * 4]; };
  for (int row = y; row < y + h; ++row)
    for (int k = 1; k <= pad; ++k) {
      std::copy_n(px(x, row), 4, px(x - k, row));
      std::copy_n(px(x + w - 1, row), 4, px(x + w - 1 + k, row));
    }
  // Runs after the sides are filled and copies rows that include the side padding, so the corners
  // are filled as well. With a padding of 2 and w = 10, each copy is 14 pixels or 56 bytes.
  for (int k = 1; k <= pad; ++k) {
    std::copy_n(px(x - pad, y), 4 * (w + 2 * pad), px(x - pad, y - k));
    std::copy_n(px(x - pad, y + h - 1), 4 * (w + 2 * pad), px(x - pad, y + h - 1 + k));
  }
}

AtlasPage blankPage() {
  AtlasPage page;
  page.width = page.height = SpriteAtlas::kPageSize;
  // All zero is transparent in premultiplied form; readAtlasCache counts on this for the rows a
  // file leaves out.
  page.rgba.assign(static_cast<std::size_t>(page.width) * page.height * 4, 0);
  return page;
}

BuiltAtlas drawAndPack(const std::vector<AtlasSource>& sources, float pixelsPerUnit) {
  constexpr int pad = SpriteAtlas::kPadding, pageSize = SpriteAtlas::kPageSize;
  std::vector<SurfacePtr> surfaces = drawAll(sources, pixelsPerUnit);
  BuiltAtlas built;
  built.pixelsPerUnit = pixelsPerUnit;
  built.placements.resize(sources.size());
  std::vector<std::size_t> order(sources.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    // drawnSize has already limited the SVGs, but PNGs keep their own pixels and can still be too
    // large. Such a cell would not fit even an empty page.
    if (surfaces[i]->w > pageSize - 2 * pad || surfaces[i]->h > pageSize - 2 * pad)
      throw ContentError(sources[i].file.string(), "image is larger than an atlas page");
    order[i] = i;
  }
  // Shelf packing, tallest first: rows of similar height waste little space.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return surfaces[a]->h > surfaces[b]->h; });
  int x = 0, y = 0, shelfHeight = 0;
  for (std::size_t i : order) {
    const SDL_Surface& s = *surfaces[i];
    int cellW = s.w + 2 * pad, cellH = s.h + 2 * pad;
    // Opens a new shelf below the current one. On a page of 100, cells of 60 x 40, 50 x 30 and 30
    // x 30 land at (0, 0), (0, 40) and (50, 40): the second would reach 110, the third fits beside
    // it.
    if (x + cellW > pageSize) {
      y += shelfHeight;
      x = 0;
      shelfHeight = 0;
    }
    // Since heights only fall, a shelf's first cell is its tallest and decides whether the shelf
    // fits on the page.
    if (built.pages.empty() || y + cellH > pageSize) {
      built.pages.push_back(blankPage());
      x = y = shelfHeight = 0;
    }
    AtlasPage& page = built.pages.back();
    blitPremultiplied(s, page, x + pad, y + pad);
    extrudeEdges(page, x + pad, y + pad, s.w, s.h);
    // Stored under the source's index, and without the padding: the rectangle covers just the
    // sprite's own pixels.
    built.placements[i] = {static_cast<int>(built.pages.size()) - 1, x + pad, y + pad, s.w, s.h};
    x += cellW;
    shelfHeight = std::max(shelfHeight, cellH);
  }
  return built;
}

// Rows of a page that hold pixels (the shelves fill from the top).
int usedRows(const BuiltAtlas& atlas, int page) {
  int rows = 0;
  // The lower padding holds extruded pixels and counts as used: with a padding of 2, a sprite at y
  // = 2 and 40 high needs 44 rows.
  for (const AtlasPlacement& p : atlas.placements)
    if (p.page == page) rows = std::max(rows, p.y + p.h + SpriteAtlas::kPadding);
  return std::min(rows, atlas.pages[static_cast<std::size_t>(page)].height);
}

// Keeps the newest few atlases in the folder.
void pruneCache(const fs::path& dir) {
  std::error_code ec;
  std::vector<std::pair<fs::file_time_type, fs::path>> files;
  // Temporary files end in .tmp and are therefore passed over. A file whose time cannot be read
  // gets the smallest time and sorts as the oldest.
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.path().extension() == ".atlas") files.emplace_back(entry.last_write_time(ec), entry.path());
  if (files.size() <= kCachedAtlases) return;
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = kCachedAtlases; i < files.size(); ++i) fs::remove(files[i].second, ec);
}

}  // namespace

// FNV-1a: xor the byte in, then multiply. Passing an earlier result as the seed continues that
// hash, which is how atlasKey chains its fields. Other arithmetic here would change the cache file
// names.
std::uint64_t hashBytes(std::string_view bytes, std::uint64_t seed) {
  std::uint64_t h = seed;
  // Unsigned, so bytes above 127 are not sign-extended into the upper bits of the hash.
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::uint64_t atlasKey(const std::vector<AtlasSource>& sources, float pixelsPerUnit) {
  auto mix = [](std::uint64_t h, const auto& value) {
    return hashBytes(std::string_view(reinterpret_cast<const char*>(&value), sizeof value), h);
  };
  std::uint64_t h = hashBytes(kCacheFormat);
  h = mix(h, pixelsPerUnit);
  h = mix(h, SpriteAtlas::kPageSize);
  h = mix(h, SpriteAtlas::kPadding);
  // The order of the sources changes the key, as it must: cached placements are matched to sources
  // by index.
  for (const AtlasSource& s : sources) {
    h = hashBytes(s.name, h);
    h = mix(h, s.contentHash);
  }
  return h;
}

fs::path atlasCacheFile(const fs::path& cacheDir, std::uint64_t key) {
  char name[32];
  // Padded to 16 hex digits, so a key of 255 gives 00000000000000ff.atlas.
  std::snprintf(name, sizeof name, "%016llx.atlas", static_cast<unsigned long long>(key));
  return cacheDir / name;
}

std::optional<BuiltAtlas> readAtlasCache(const fs::path& file, std::uint64_t key, std::size_t sprites) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  auto read = [&in](auto& value) { return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof value)); };
  char magic[8] = {};
  std::uint64_t storedKey = 0;
  std::uint32_t spriteCount = 0, pageCount = 0;
  float density = 0;
  // The fields are read in the order writeAtlasCache stores them, so both functions must change
  // together. The counts are checked before they size anything below.
  if (!read(magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || !read(storedKey) || storedKey != key ||
      !read(density) || !read(spriteCount) || spriteCount != sprites || !read(pageCount) || pageCount == 0 ||
      pageCount > 64)
    return std::nullopt;
  BuiltAtlas atlas;
  atlas.pixelsPerUnit = density;
  atlas.placements.resize(spriteCount);
  for (AtlasPlacement& p : atlas.placements) {
    std::int32_t v[5];
    if (!read(v)) return std::nullopt;
    p = {v[0], v[1], v[2], v[3], v[4]};
    if (p.page < 0 || p.page >= static_cast<int>(pageCount) || p.x < 0 || p.y < 0 || p.w < 1 || p.h < 1 ||
        p.x + p.w > SpriteAtlas::kPageSize || p.y + p.h > SpriteAtlas::kPageSize)
      return std::nullopt;
  }
  for (std::uint32_t i = 0; i < pageCount; ++i) {
    std::uint32_t rows = 0;
    if (!read(rows) || rows > static_cast<std::uint32_t>(SpriteAtlas::kPageSize)) return std::nullopt;
    // Only the stored rows are read over the blank page; those beneath stay transparent, as they
    // were when written.
    AtlasPage page = blankPage();
    if (!in.read(reinterpret_cast<char*>(page.rgba.data()), static_cast<std::streamsize>(rows) * page.width * 4))
      return std::nullopt;
    atlas.pages.push_back(std::move(page));
  }
  // Bytes left over mean that the file does not have the expected layout.
  if (in.peek() != std::ifstream::traits_type::eof()) return std::nullopt;
  return atlas;
}

void writeAtlasCache(const fs::path& file, std::uint64_t key, const BuiltAtlas& atlas) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  // Written beside the target and renamed over it, so a reader never sees half a file.
  static std::atomic<int> serial{0};
  fs::path temp = file;
  // The process id keeps apart programs sharing the folder, the serial number calls within one
  // process.
  temp += "." + std::to_string(::getpid()) + "." + std::to_string(serial++) + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    // Stores values as they lie in memory, in the machine's own byte order.
    auto write = [&out](const auto& value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
    out.write(kMagic, sizeof kMagic);
    write(key);
    write(atlas.pixelsPerUnit);
    write(static_cast<std::uint32_t>(atlas.placements.size()));
    write(static_cast<std::uint32_t>(atlas.pages.size()));
    for (const AtlasPlacement& p : atlas.placements) {
      const std::int32_t v[5] = {p.page, p.x, p.y, p.w, p.h};
      write(v);
    }
    for (int i = 0; i < static_cast<int>(atlas.pages.size()); ++i) {
      const auto rows = static_cast<std::uint32_t>(usedRows(atlas, i));
      write(rows);
      out.write(reinterpret_cast<const char*>(atlas.pages[static_cast<std::size_t>(i)].rgba.data()),
                static_cast<std::streamsize>(rows) * atlas.pages[static_cast<std::size_t>(i)].width * 4);
    }
    // A stream stays failed after its first error, so this one check covers the opening and every
    // write above.
    if (!out.flush()) {
      logWarning(file.string() + ": cannot store the drawn sprites (" + std::strerror(errno) + ")");
      out.close();
      fs::remove(temp, ec);
      return;
    }
  }
  // The stream went out of scope before this point, so the file is complete and closed when it
  // gets its final name.
  fs::rename(temp, file, ec);
  if (ec) {
    logWarning(file.string() + ": cannot store the drawn sprites (" + ec.message() + ")");
    fs::remove(temp, ec);
    return;
  }
  // Pruned only after the new file is in place, so it counts among the newest.
  pruneCache(file.parent_path());
}

BuiltAtlas buildAtlas(const std::vector<AtlasSource>& sources, float pixelsPerUnit, const fs::path& cacheDir) {
  // An empty path turns caching off altogether.
  if (cacheDir.empty()) return drawAndPack(sources, pixelsPerUnit);
  const std::uint64_t key = atlasKey(sources, pixelsPerUnit);
  const fs::path file = atlasCacheFile(cacheDir, key);
  if (std::optional<BuiltAtlas> cached = readAtlasCache(file, key, sources.size())) {
    // Touched, so the atlases in use are the ones the pruning keeps.
    std::error_code ec;
    // An error is ignored, since it affects only which file is pruned first.
    fs::last_write_time(file, fs::file_time_type::clock::now(), ec);
    // Moves the pages out of the optional; returning *cached would copy all their pixels.
    return std::move(*cached);
  }
  BuiltAtlas built = drawAndPack(sources, pixelsPerUnit);
  writeAtlasCache(file, key, built);
  return built;
}

}  // namespace eng
