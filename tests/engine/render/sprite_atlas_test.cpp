/*
 * Tests the sprite atlas against real files in a scratch folder, from finding images to packing
 * their pixels. load() takes a folder, a density in pixels per world unit and a flag for drawing;
 * without the flag sprites get names and sizes but no page. Drawn atlases are checked for pixel
 * sizes, padding, premultiplied colour and page overflow. Later tests redraw at another density,
 * directly or in the background, and store drawn pages in a cache folder, which has to be set
 * before load(). SpriteInfo pointers from find() must stay valid across redraws.
 */
#include "engine/render/sprite_atlas.h"
#include <algorithm>

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/core/content_error.h"
#include "engine/core/files.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A scratch sprite folder, removed after the test.
class AtlasFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps two suites running at once (two build folders) apart.
    dir_ =
        fs::temp_directory_path() / ("grubbles_atlas_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    // A run that was killed never reached TearDown, so a folder of the same name may still hold
    // its files. The atlas would pick those up as sprites.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Creates the parent folders, so a test can pass a nested path directly. Binary mode keeps image
  // bytes unchanged, and the temporary stream closes at the end of its statement, so the file is
  // complete before its path is returned.
  fs::path write(const std::string& relative, std::string_view content) {
    fs::path p = dir_ / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    return p;
  }
  // A filled rectangle of w x h SVG pixels; paint holds the rect's colour attributes.
  fs::path writeRect(const std::string& relative, int w, int h, const std::string& paint = "fill=\"#ff0000\"") {
    return write(relative, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                               std::to_string(h) + "\"><rect width=\"" + std::to_string(w) + "\" height=\"" +
                               std::to_string(h) + "\" " + paint + "/></svg>");
  }

  // Everything a test writes goes below this folder, the cache included, so removing it in
  // TearDown clears up the lot.
  fs::path dir_;
};

// A 3x2 opaque red PNG.
const unsigned char kRedPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9d, 0x74, 0x66, 0x1a, 0x00, 0x00, 0x00, 0x11, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x86, 0x19, 0x90, 0x39, 0x00, 0x9b, 0x7e, 0x0b,
    0xf5, 0x72, 0xb0, 0xb9, 0x3c, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST_F(AtlasFixture, NamesSpritesByStemAndSizesThemFromTheirPixels) {
  writeRect("player/player1.svg", 32, 48);
  writeRect("props/crates/crate.SVG", 100, 50);
  // The length comes from sizeof because the PNG contains zero bytes and cannot be passed as a C
  // string.
  write("tiles/red.png", std::string_view(reinterpret_cast<const char*>(kRedPng), sizeof kRedPng));
  write("notes.txt", "not a sprite");

  SpriteAtlas atlas;
  atlas.load(dir_, 100, false);
  EXPECT_EQ(atlas.size(), 3u);
  EXPECT_FALSE(atlas.rasterised());
  const SpriteInfo* player = atlas.find("player1");
  ASSERT_NE(player, nullptr);
  // World size is the image's own pixels divided by 100: 32 x 48 px becomes 0.32 x 0.48 units. The
  // page stays -1 because nothing was drawn.
  EXPECT_FLOAT_EQ(player->worldSize.x, 0.32f);
  EXPECT_FLOAT_EQ(player->worldSize.y, 0.48f);
  EXPECT_EQ(player->page, -1);
  ASSERT_NE(atlas.find("crate"), nullptr);
  EXPECT_FLOAT_EQ(atlas.find("crate")->worldSize.x, 1.0f);
  ASSERT_NE(atlas.find("red"), nullptr);
  EXPECT_FLOAT_EQ(atlas.find("red")->worldSize.x, 0.03f);
  EXPECT_EQ(atlas.find("notes"), nullptr);
  // This is a folder name; only file stems are looked up, without the folders above them.
  EXPECT_EQ(atlas.find("player"), nullptr);
}

TEST_F(AtlasFixture, DuplicateStemsNameBothFiles) {
  fs::path a = writeRect("enemies/grubble.svg", 10, 10);
  fs::path b = writeRect("zombies/grubble.svg", 10, 10);
  SpriteAtlas atlas;
  try {
    atlas.load(dir_, 100, false);
    FAIL() << "duplicate accepted";
  } catch (const ContentError& e) {
    std::string message = e.what();
    // Both full paths are required, so the check does not depend on which file the scan meets
    // first.
    EXPECT_NE(message.find(a.string()), std::string::npos) << message;
    EXPECT_NE(message.find(b.string()), std::string::npos) << message;
    EXPECT_NE(message.find("grubble"), std::string::npos) << message;
  }
}

TEST_F(AtlasFixture, BrokenImagesAndMissingFoldersAreContentErrors) {
  writeRect("good.svg", 10, 10);
  // The size on the inner rect does not count as the document's size, so this SVG has none and the
  // load must fail.
  fs::path bad = write("sub/bad.svg", "<svg><rect width=\"4\" height=\"4\"/></svg>");
  SpriteAtlas atlas;
  try {
    atlas.load(dir_, 100, false);
    FAIL() << "broken SVG accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), bad.string());
  }
  // The broken SVG has to go first, or the next load could report it instead of the PNG.
  fs::remove(bad);
  fs::path png = write("bad.png", "this is no png");
  try {
    atlas.load(dir_, 100, false);
    FAIL() << "broken PNG accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), png.string());
  }
  EXPECT_THROW(atlas.load(dir_ / "missing", 100, false), ContentError);
}

TEST_F(AtlasFixture, RasterisesAtTheRequestedDensityWithPremultipliedPadding) {
  writeRect("wide.svg", 20, 10);
  writeRect("half.svg", 10, 10, "fill=\"#0000ff\" fill-opacity=\"0.5\"");
  write("dot.png", std::string_view(reinterpret_cast<const char*>(kRedPng), sizeof kRedPng));
  SpriteAtlas atlas;
  atlas.load(dir_, 200, true);  // 200 px per world unit: twice the SVG's own size
  ASSERT_TRUE(atlas.rasterised());
  ASSERT_EQ(atlas.pages().size(), 1u);
  const AtlasPage& page = atlas.pages()[0];
  ASSERT_EQ(page.rgba.size(), static_cast<std::size_t>(page.width) * page.height * 4);

  // Finds a pixel's four bytes in a page stored row by row without gaps, which the size check
  // above has just confirmed. Byte 3 is alpha.
  auto pixel = [&](int x, int y) { return page.rgba.data() + (static_cast<std::size_t>(y) * page.width + x) * 4; };
  const SpriteInfo* wide = atlas.find("wide");
  // The SVG is 20 px wide, which is 0.2 world units; at 200 px per unit that gives 40 px. The
  // height goes from 10 to 20 the same way.
  EXPECT_EQ(wide->pixelWidth, 40);
  EXPECT_EQ(wide->pixelHeight, 20);
  EXPECT_FLOAT_EQ(wide->worldSize.x, 0.2f);     // world size does not depend on the density
  EXPECT_EQ(atlas.find("dot")->pixelWidth, 3);  // PNGs keep their own pixels

  for (const char* name : {"wide", "half", "dot"}) {
    const SpriteInfo* s = atlas.find(name);
    SCOPED_TRACE(name);
    // Turns the uv corner back into whole pixels. Adding 0.5 before the cast rounds to the nearest
    // pixel, since the float product can land just below the intended integer and would otherwise
    // be cut to the one before.
    int x0 = static_cast<int>(s->uv.x * page.width + 0.5f), y0 = static_cast<int>(s->uv.y * page.height + 0.5f);
    EXPECT_EQ(s->page, 0);
    EXPECT_NEAR(s->uv.w * page.width, s->pixelWidth, 1e-3f);
    EXPECT_GE(x0, SpriteAtlas::kPadding);
    EXPECT_GE(y0, SpriteAtlas::kPadding);
    // Inside is painted; the padding repeats the sprite's edge pixels, so
    // filtering at the edge never blends in a neighbour or the empty page.
    EXPECT_GT(pixel(x0 + s->pixelWidth / 2, y0 + s->pixelHeight / 2)[3], 100);
    int midY = y0 + s->pixelHeight / 2, midX = x0 + s->pixelWidth / 2;
    // Walks outwards one pixel at a time along the sprite's middle row and column, comparing all
    // four channels with the nearest edge pixel.
    for (int d = 1; d <= SpriteAtlas::kPadding; ++d) {
      EXPECT_TRUE(std::equal(pixel(x0 - d, midY), pixel(x0 - d, midY) + 4, pixel(x0, midY)));
      EXPECT_TRUE(std::equal(pixel(x0 + s->pixelWidth - 1 + d, midY), pixel(x0 + s->pixelWidth - 1 + d, midY) + 4,
                             pixel(x0 + s->pixelWidth - 1, midY)));
      EXPECT_TRUE(std::equal(pixel(midX, y0 + s->pixelHeight - 1 + d), pixel(midX, y0 + s->pixelHeight - 1 + d) + 4,
                             pixel(midX, y0 + s->pixelHeight - 1)));
    }
  }
  const SpriteInfo* half = atlas.find("half");
  // The sprite is 20 x 20 px at this density, so an offset of 10 samples its middle, away from any
  // edge smoothing.
  const std::uint8_t* p =
      pixel(static_cast<int>(half->uv.x * page.width) + 10, static_cast<int>(half->uv.y * page.height) + 10);
  // Half opacity gives an alpha near 0.5 * 255 = 127.5. Premultiplied blue must match it; without
  // premultiplying it would be 255.
  EXPECT_NEAR(p[3], 128, 2);
  EXPECT_NEAR(p[2], 128, 2);  // blue scaled by its own alpha
  EXPECT_EQ(p[0], 0);
}

TEST_F(AtlasFixture, OverflowingSpritesOpenANewPage) {
  // Four 1000 px squares (plus padding) fill a 2048 px page; the fifth starts another.
  for (int i = 0; i < 5; ++i) writeRect("big" + std::to_string(i) + ".svg", 1000, 1000);
  SpriteAtlas atlas;
  atlas.load(dir_, 100, true);
  ASSERT_EQ(atlas.pages().size(), 2u);
  int onFirst = 0;
  for (int i = 0; i < 5; ++i) {
    const SpriteInfo* s = atlas.find("big" + std::to_string(i));
    // The comparison adds 1 for a sprite on page 0 and 0 otherwise.
    onFirst += s->page == 0;
    EXPECT_LE(s->uv.x + s->uv.w, 1.0f);
    EXPECT_LE(s->uv.y + s->uv.h, 1.0f);
    for (int j = 0; j < i; ++j) {
      const SpriteInfo* o = atlas.find("big" + std::to_string(j));
      // Two sprites are apart if they lie on different pages, or if one ends before or exactly
      // where the other starts along either axis. Touching edges are allowed.
      bool apart = s->page != o->page || s->uv.x >= o->uv.x + o->uv.w || o->uv.x >= s->uv.x + s->uv.w ||
                   s->uv.y >= o->uv.y + o->uv.h || o->uv.y >= s->uv.y + s->uv.h;
      EXPECT_TRUE(apart) << i << " overlaps " << j;
    }
  }
  EXPECT_EQ(onFirst, 4);
}

TEST_F(AtlasFixture, RerasterisingRedrawsAtTheNewDensityInPlace) {
  writeRect("wide.svg", 20, 10);
  write("dot.png", std::string_view(reinterpret_cast<const char*>(kRedPng), sizeof kRedPng));
  SpriteAtlas atlas;
  atlas.load(dir_, 100, true);
  // Held across the redraw below, to show that sprites keep their address and callers need not
  // look them up again.
  const SpriteInfo* wide = atlas.find("wide");
  ASSERT_NE(wide, nullptr);
  ASSERT_EQ(wide->pixelWidth, 20);
  // Files added since the load are not picked up: only the known sprites are redrawn.
  writeRect("late.svg", 10, 10);

  atlas.rerasterise(300);
  EXPECT_TRUE(atlas.rasterised());
  EXPECT_FLOAT_EQ(atlas.pixelsPerUnit(), 300);
  EXPECT_EQ(atlas.size(), 2u);
  EXPECT_EQ(atlas.find("late"), nullptr);
  EXPECT_EQ(atlas.find("wide"), wide);  // the same SpriteInfo, updated
  // 0.2 x 0.1 world units at 300 px per unit make 60 x 30 px, while the world size itself stays
  // put.
  EXPECT_EQ(wide->pixelWidth, 60);
  EXPECT_EQ(wide->pixelHeight, 30);
  EXPECT_FLOAT_EQ(wide->worldSize.x, 0.2f);
  EXPECT_EQ(atlas.find("dot")->pixelWidth, 3);
  ASSERT_EQ(atlas.pages().size(), 1u);
  const AtlasPage& page = atlas.pages()[0];
  ASSERT_EQ(page.rgba.size(), static_cast<std::size_t>(page.width) * page.height * 4);
  EXPECT_NEAR(wide->uv.w * page.width, 60, 1e-3f);
  // The offsets 30 and 15 lead to the middle of the 60 x 30 px sprite.
  int x = static_cast<int>(wide->uv.x * page.width + 0.5f) + 30,
      y = static_cast<int>(wide->uv.y * page.height + 0.5f) + 15;
  const std::uint8_t* p = page.rgba.data() + (static_cast<std::size_t>(y) * page.width + x) * 4;
  EXPECT_EQ(p[0], 255);  // red and opaque: the pixels were drawn again, not only the sizes
  EXPECT_EQ(p[3], 255);
}

// The drawn pages of an atlas, for comparing two draws byte for byte.
std::vector<std::vector<std::uint8_t>> pixelsOf(const SpriteAtlas& atlas) {
  std::vector<std::vector<std::uint8_t>> out;
  for (const AtlasPage& p : atlas.pages()) out.push_back(p.rgba);
  return out;
}

// Passing an error code makes a folder that does not exist give an empty list instead of an
// exception. Directory order is unspecified, so an index into the result means something only when
// there is exactly one file.
std::vector<fs::path> cachedFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) out.push_back(e.path());
  return out;
}

TEST_F(AtlasFixture, ADrawnAtlasIsStoredAndReadBackUntilASpriteOrTheDensityChanges) {
  writeRect("sprites/wide.svg", 20, 10);
  writeRect("sprites/half.svg", 10, 10, "fill=\"#0000ff\" fill-opacity=\"0.5\"");
  // Kept beside the sprite folder rather than inside it, so stored files are never scanned as
  // sprites.
  const fs::path cache = dir_ / "cache";
  SpriteAtlas first;
  first.setCacheDirectory(cache);
  first.load(dir_ / "sprites", 150, true);
  ASSERT_EQ(cachedFiles(cache).size(), 1u);
  const fs::path stored = cachedFiles(cache)[0];

  // Another run reads the same pages back: equal pixels and places.
  SpriteAtlas second;
  second.setCacheDirectory(cache);
  second.load(dir_ / "sprites", 150, true);
  EXPECT_EQ(pixelsOf(second), pixelsOf(first));
  EXPECT_EQ(second.find("wide")->uv.x, first.find("wide")->uv.x);
  EXPECT_EQ(second.find("wide")->pixelWidth, 30);
  // Still one file: the second load had the same sprites and density, so it added no entry of its
  // own.
  EXPECT_EQ(cachedFiles(cache).size(), 1u);

  // A damaged file is drawn again and replaced, never trusted.
  std::string bytes = *readWholeFile(stored);
  // The cuts leave the file one byte short, then only 40 bytes, then 3, so damage is tried at the
  // very end as well as near the start. Each pass must also write the file back at full length,
  // under the same name.
  for (std::size_t cut : {bytes.size() - 1, std::size_t{40}, std::size_t{3}}) {
    std::ofstream(stored, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(cut));
    SpriteAtlas again;
    again.setCacheDirectory(cache);
    again.load(dir_ / "sprites", 150, true);
    EXPECT_EQ(pixelsOf(again), pixelsOf(first)) << "cut at " << cut;
    EXPECT_EQ(fs::file_size(stored), bytes.size());
  }

  // A changed sprite or another density is another atlas.
  writeRect("sprites/wide.svg", 20, 10, "fill=\"#00ff00\"");
  SpriteAtlas edited;
  edited.setCacheDirectory(cache);
  edited.load(dir_ / "sprites", 150, true);
  EXPECT_NE(pixelsOf(edited), pixelsOf(first));
  edited.rerasterise(300);
  EXPECT_EQ(edited.find("wide")->pixelWidth, 60);
  // One file each for the first sprites at 150, the edited ones at 150 and the edited ones at 300.
  // Older entries stay when a new one is added, and a redraw stores its result just as a load
  // does.
  EXPECT_EQ(cachedFiles(cache).size(), 3u);
}

TEST_F(AtlasFixture, BackgroundDrawsInstallOnlyWhenFinishedAndKeepThePagesOnFailure) {
  writeRect("wide.svg", 20, 10);
  write("dot.png", std::string_view(reinterpret_cast<const char*>(kRedPng), sizeof kRedPng));
  SpriteAtlas atlas;
  atlas.load(dir_, 100, true);
  const SpriteInfo* wide = atlas.find("wide");

  atlas.rerasteriseInBackground(200);
  EXPECT_FLOAT_EQ(atlas.pendingPixelsPerUnit(), 200);
  EXPECT_FLOAT_EQ(atlas.pixelsPerUnit(), 100);  // the current pages stay until the new ones are in
  // Passing true waits for the draw to end, which is why the result can be asserted right after
  // starting it. Only this call swaps in the new pages and sizes.
  ASSERT_TRUE(atlas.finishBackgroundDraw(true));
  EXPECT_FLOAT_EQ(atlas.pixelsPerUnit(), 200);
  EXPECT_EQ(atlas.find("wide"), wide);
  EXPECT_EQ(wide->pixelWidth, 40);
  EXPECT_FALSE(atlas.finishBackgroundDraw());  // nothing more to install

  // A sprite broken since the load: the draw fails, the old pages stay.
  write("dot.png", "no longer a png");
  atlas.rerasteriseInBackground(300);
  // Polls without waiting. A failed draw shows itself by the pending density dropping back to 0
  // without finishBackgroundDraw() ever having returned true, and that is what ends the loop.
  while (atlas.pendingPixelsPerUnit() > 0)
    if (atlas.finishBackgroundDraw()) FAIL() << "a failed draw was installed";
  EXPECT_FLOAT_EQ(atlas.pixelsPerUnit(), 200);
  EXPECT_EQ(wide->pixelWidth, 40);
  ASSERT_EQ(atlas.pages().size(), 1u);
}

}  // namespace
}  // namespace eng
