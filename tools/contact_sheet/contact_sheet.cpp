/*
 * Draws every .svg under a folder into one PNG, grouped by subfolder, so that all sprites can be
 * looked at together. Sprites are first collected and sorted, and names used twice are reported.
 * The sheet's height is then added up from the section sizes, and a second pass draws the sections
 * with the same arithmetic, so the two must change together. Duplicate names and unreadable
 * sprites are counted and printed but do not stop the work; a missing folder, a font that will not
 * open or a failed save throws.
 */
#include "contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lets a surface free itself on each way out, including when a later step throws.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Closes the font when its owner goes out of scope. SDL_ttf must still be running at that point.
struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Font = std::unique_ptr<TTF_Font, FontDeleter>;

struct Sprite {
  fs::path file;
  std::string name;  // file stem: what the game looks the sprite up by
};

struct Section {
  // Sprites lying directly in the root get ".".
  std::string folder;  // path relative to the sprites folder
  std::vector<Sprite> sprites;
};

constexpr int kPad = 6;
// Holds two lines of text under the image: the name 2 pixels below the box and the size 16 below.
constexpr int kLabelHeight = 28;
constexpr int kHeaderHeight = 26;
constexpr int kTitleHeight = 34;
constexpr int kChecker = 8;
// Sprites this small also get a 1:1 inset, to judge how they read in play.
constexpr int kInsetMaxSide = 48;

const SDL_Color kLabelColour{240, 240, 240, 255};
const SDL_Color kDimColour{150, 160, 170, 255};

// Groups the sprites by folder. The map orders the folders and the sort below orders the names, so
// the sheet does not depend on the order in which the file system lists files.
std::vector<Section> collectSections(const fs::path& root) {
  std::map<std::string, Section> byFolder;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // The comparison is case-sensitive, so a file ending in .SVG is left out.
    if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
    // The generic form uses forward slashes on every platform.
    std::string folder = fs::relative(entry.path().parent_path(), root).generic_string();
    Section& section = byFolder[folder];
    section.folder = folder;
    section.sprites.push_back({entry.path(), entry.path().stem().string()});
  }
  std::vector<Section> sections;
  for (auto& [folder, section] : byFolder) {
    std::sort(section.sprites.begin(), section.sprites.end(),
              [](const Sprite& a, const Sprite& b) { return a.name < b.name; });
    sections.push_back(std::move(section));
  }
  return sections;
}

// Sprites are looked up by file stem alone, so equal names clash even in different folders. Each
// one after the first counts as a problem: three files called crate.svg give two.
int reportDuplicateNames(const std::vector<Section>& sections) {
  std::map<std::string, fs::path> seen;
  int problems = 0;
  for (const Section& section : sections) {
    for (const Sprite& sprite : section.sprites) {
      // On a clash `emplace` keeps the earlier entry, so later duplicates are all reported against
      // the first file.
      auto [it, fresh] = seen.emplace(sprite.name, sprite.file);
      if (!fresh) {
        std::cerr << "duplicate sprite name '" << sprite.name << "': " << it->second.string() << " and "
                  << sprite.file.string() << "\n";
        ++problems;
      }
    }
  }
  return problems;
}

// A file that cannot be opened yields an empty string, which `rasterise` turns into a null
// surface.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rasterises SVG text; width or height 0 keeps the aspect ratio, both 0 the natural size.
Surface rasterise(const std::string& svg, int width, int height) {
  // An empty or unreadable file gives no stream; it shows up as a problem, not a crash.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return Surface(nullptr);
  // The type is named outright for the natural size. Neither call closes the stream, which is why
  // it is closed by hand below.
  Surface s(width == 0 && height == 0 ? IMG_LoadTyped_RW(rw, 0, "SVG") : IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  // With blending on, transparent parts of the sprite let the checker show through.
  if (s) SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
  return s;
}

void fill(SDL_Surface* sheet, SDL_Rect r, Uint8 red, Uint8 green, Uint8 blue) {
  SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, red, green, blue, 255));
}

// Tiles on the right and bottom edges are cut to fit: an area 100 wide ends in a tile of 4 pixels.
void drawChecker(SDL_Surface* sheet, SDL_Rect area) {
  for (int y = 0; y < area.h; y += kChecker) {
    for (int x = 0; x < area.w; x += kChecker) {
      bool dark = ((x / kChecker) + (y / kChecker)) % 2 == 0;
      SDL_Rect r{area.x + x, area.y + y, std::min(kChecker, area.w - x), std::min(kChecker, area.h - y)};
      Uint8 v = dark ? 150 : 178;
      fill(sheet, r, v, v, v);
    }
  }
}

// The one-pixel outline lies just outside `r`, so the picture inside is not covered. The top and
// bottom strips are two pixels longer to take in the corners.
void drawFrame(SDL_Surface* sheet, SDL_Rect r, Uint8 v) {
  fill(sheet, {r.x - 1, r.y - 1, r.w + 2, 1}, v, v, v);
  fill(sheet, {r.x - 1, r.y + r.h, r.w + 2, 1}, v, v, v);
  fill(sheet, {r.x - 1, r.y, 1, r.h}, v, v, v);
  fill(sheet, {r.x + r.w, r.y, 1, r.h}, v, v, v);
}

// Draws text with its top-left at (x, y), squeezed to maxWidth when longer.
void drawText(SDL_Surface* sheet, TTF_Font* font, const std::string& text, SDL_Color colour, int x, int y,
              int maxWidth) {
  Surface t(TTF_RenderUTF8_Blended(font, text.c_str(), colour));
  if (!t) return;
  SDL_SetSurfaceBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  SDL_Rect dst{x, y, t->w, t->h};
  // Height shrinks in proportion and the result is centred on the normal line: text of 200x14 in a
  // width of 100 becomes 100x7, moved down by 3.
  if (t->w > maxWidth) {
    dst.w = maxWidth;
    dst.h = std::max(1, t->h * maxWidth / t->w);
    dst.y += (t->h - dst.h) / 2;
    SDL_BlitScaled(t.get(), nullptr, sheet, &dst);
  } else {
    // Text that fits is centred within maxWidth, so `x` is the left edge of the space and not of
    // the text.
    dst.x += (maxWidth - t->w) / 2;
    SDL_BlitSurface(t.get(), nullptr, sheet, &dst);
  }
}

// Draws one sprite cell; returns false when the SVG could not be rasterised.
bool drawCell(SDL_Surface* sheet, TTF_Font* font, TTF_Font* small, const Sprite& sprite, int x, int y, int box) {
  SDL_Rect imageArea{x + kPad, y + kPad, box, box};
  drawChecker(sheet, imageArea);
  std::string svg = readFile(sprite.file);
  // Rendered at its own size first, to learn the dimensions for the label and the shape for the
  // fitted version.
  Surface natural = rasterise(svg, 0, 0);
  bool ok = natural && natural->w > 0 && natural->h > 0;
  std::string size = "unreadable";
  if (ok) {
    size = std::to_string(natural->w) + "x" + std::to_string(natural->h);
    bool wide = natural->w >= natural->h;
    // Only the longer side is fixed and the other follows: a 64x32 sprite in a box of 96 becomes
    // 96x48. Rendering the SVG again at that size stays sharp, where scaling the first bitmap
    // would not.
    Surface fitted = rasterise(svg, wide ? box : 0, wide ? 0 : box);
    if (fitted) {
      SDL_Rect dst{imageArea.x + (box - fitted->w) / 2, imageArea.y + (box - fitted->h) / 2, fitted->w, fitted->h};
      SDL_BlitSurface(fitted.get(), nullptr, sheet, &dst);
    }
    if (std::max(natural->w, natural->h) <= kInsetMaxSide) {
      // Bottom right corner of the box; the 3-pixel margin leaves room for the frame.
      SDL_Rect inset{imageArea.x + box - natural->w - 3, imageArea.y + box - natural->h - 3, natural->w, natural->h};
      drawFrame(sheet, inset, 40);
      SDL_BlitSurface(natural.get(), nullptr, sheet, &inset);
    }
  } else {
    // Covers the checker in red, so a broken sprite stands out on the sheet.
    fill(sheet, imageArea, 170, 30, 40);
    std::cerr << "cannot rasterise " << sprite.file.string() << ": " << IMG_GetError() << "\n";
  }
  // Long names drop to the small font before they get squeezed.
  int nameWidth = 0;
  TTF_SizeUTF8(font, sprite.name.c_str(), &nameWidth, nullptr);
  // The limit is the cell width less 2 pixels on each side, the same width drawText gets below.
  TTF_Font* nameFont = nameWidth > box + 2 * kPad - 4 ? small : font;
  drawText(sheet, nameFont, sprite.name, kLabelColour, x + 2, y + kPad + box + 2, box + 2 * kPad - 4);
  drawText(sheet, small, size, kDimColour, x + 2, y + kPad + box + 16, box + 2 * kPad - 4);
  return ok;
}

// SDL_ttf has to be initialised before this is called, as nothing here does it. The result is
// never null, because failure throws.
Font openFont(const fs::path& file, int size) {
  Font font(TTF_OpenFont(file.string().c_str(), size));
  if (!font) throw std::runtime_error("cannot open font " + file.string() + ": " + TTF_GetError());
  return font;
}

}  // namespace

// Returns the number of problems, 0 when there were none. `columns` is used as a divisor and must
// be at least 1.
int makeContactSheet(const ContactSheetOptions& options) {
  if (!fs::is_directory(options.spritesDir)) throw std::runtime_error("not a folder: " + options.spritesDir.string());
  std::vector<Section> sections = collectSections(options.spritesDir);
  int problems = reportDuplicateNames(sections);

  Font label = openFont(options.fontFile, 11);
  Font small = openFont(options.fontFile, 9);
  Font header = openFont(options.fontFile, 15);

  const int cellW = options.imageBox + 2 * kPad;
  const int cellH = options.imageBox + kPad + kLabelHeight;
  const int width = options.columns * cellW + kPad;
  int height = kTitleHeight;
  size_t total = 0;
  for (const Section& s : sections) {
    // Rounds up so that a part-filled row gets its full height: 13 sprites in 6 columns take (13 +
    // 5) / 6 = 3 rows.
    int rows = static_cast<int>((s.sprites.size() + options.columns - 1) / options.columns);
    height += kHeaderHeight + rows * cellH;
    total += s.sprites.size();
  }
  height += kPad;

  Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!sheet) throw std::runtime_error(std::string("cannot make the sheet surface: ") + SDL_GetError());
  fill(sheet.get(), {0, 0, width, height}, 34, 38, 46);
  drawText(sheet.get(), header.get(),
           "Grubbles sprites: " + std::to_string(total) + " in " + std::to_string(sections.size()) + " folders",
           kLabelColour, kPad, 8, width - 2 * kPad);

  int y = kTitleHeight;
  for (const Section& s : sections) {
    // Two pixels shorter than the space reserved, which leaves a thin gap above the first row.
    fill(sheet.get(), {0, y, width, kHeaderHeight - 2}, 58, 66, 80);
    // Drawn directly because drawText would centre it, and folder headings belong on the left.
    Surface t(TTF_RenderUTF8_Blended(header.get(), (s.folder + "/  (" + std::to_string(s.sprites.size()) + ")").c_str(),
                                     kLabelColour));
    if (t) {
      SDL_Rect dst{kPad, y + 3, t->w, t->h};
      SDL_BlitSurface(t.get(), nullptr, sheet.get(), &dst);
    }
    y += kHeaderHeight;
    for (size_t i = 0; i < s.sprites.size(); ++i) {
      int col = static_cast<int>(i % options.columns);
      int row = static_cast<int>(i / options.columns);
      // A sprite that fails keeps its red cell and the loop carries on, so one run shows all the
      // broken ones.
      if (!drawCell(sheet.get(), label.get(), small.get(), s.sprites[i], col * cellW, y + row * cellH,
                    options.imageBox))
        ++problems;
    }
    // Must match the row count used for the height above, or the last sections would run off the
    // sheet or leave a gap.
    y += static_cast<int>((s.sprites.size() + options.columns - 1) / options.columns) * cellH;
  }

  if (IMG_SavePNG(sheet.get(), options.outPng.string().c_str()) != 0)
    throw std::runtime_error("cannot write " + options.outPng.string() + ": " + IMG_GetError());
  std::cout << "wrote " << options.outPng.string() << ": " << total << " sprites, " << problems << " problem(s)\n";
  return problems;
}
