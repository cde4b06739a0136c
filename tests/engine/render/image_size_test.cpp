/*
 * Checks how a pixel size is read from the text of an SVG document and from the first bytes of a
 * PNG. Accepted SVG inputs are rows of a table with the size each must give. Rejected ones must
 * throw a ContentError that carries the file name passed to the reader. The PNG test builds a
 * header in memory, reads it back, and then feeds in a wrong signature and a shortened header.
 */
#include "engine/render/image_size.h"

#include <gtest/gtest.h>

#include "engine/core/content_error.h"

namespace eng {
namespace {

struct SizeCase {
  const char* name;
  const char* svg;
  Vec2 expected;
};

TEST(ReadSvgPixelSize, ReadsWidthHeightAndViewBox) {
  // With only a width, the height follows the viewBox: 50 * 40 / 100 = 20. Absolute units convert
  // at 96 px to the inch, so 1in and 72pt both give 96.
  const SizeCase cases[] = {
      {"plain numbers", R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="48"></svg>)", {32, 48}},
      {"px units", R"(<svg width="32px" height="16.5px" viewBox="0 0 1 1"/>)", {32, 16.5f}},
      {"viewBox only", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 20"><rect/></svg>)", {64, 20}},
      {"viewBox with commas", R"(<svg viewBox="-5,-5, 10,5"/>)", {10, 5}},
      {"percent falls back to viewBox", R"(<svg width="100%" height="100%" viewBox="0 0 30 40"/>)", {30, 40}},
      {"width only keeps proportions", R"(<svg width="50" viewBox="0 0 100 40"/>)", {50, 20}},
      {"absolute units", R"(<svg width="1in" height="72pt"/>)", {96, 96}},
      {"single quotes and newlines", "<svg\n  height = '12'\n  width='24'\n>", {24, 12}},
      {"declaration and comment first",
       "<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n<svg width=\"7\" height=\"9\">",
       {7, 9}},
      {"inner elements' sizes ignored", R"(<svg viewBox="0 0 8 8"><rect width="99" height="99"/></svg>)", {8, 8}},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Vec2 size = readSvgPixelSize(c.svg, "test.svg");
    EXPECT_NEAR(size.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(size.y, c.expected.y, 1e-4f);
  }
}

TEST(ReadSvgPixelSize, RejectsDocumentsWithoutAUsableSize) {
  const char* broken[] = {
      "just some text",
      "<svgx width=\"3\" height=\"3\">",
      "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"4\" height=\"4\"/></svg>",
      "<svg width=\"50%\" height=\"50%\"/>",
      "<svg width=\"0\" height=\"10\"/>",
      "<svg viewBox=\"0 0 10\"/>",
  };
  for (const char* svg : broken) {
    SCOPED_TRACE(svg);
    try {
      readSvgPixelSize(svg, "sprites/bad.svg");
      // ADD_FAILURE, unlike FAIL, does not leave the test, so the remaining documents are still
      // tried.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "sprites/bad.svg");
    }
  }
}

TEST(ReadPngPixelSize, ReadsTheHeaderAndRejectsOtherFiles) {
  // The explicit length is needed because the header holds zero bytes, at which a plain C string
  // would end. Width and height are big-endian: 0x0102 is 258 and 0x20 is 32.
  std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x02\0\0\0\x20", 24);
  Vec2 size = readPngPixelSize(header, "a.png");
  EXPECT_EQ(size.x, 258);
  EXPECT_EQ(size.y, 32);
  EXPECT_THROW(readPngPixelSize("GIF89a not a png at all.....", "a.png"), ContentError);
  // Twenty bytes end right after the width, so the height is missing.
  EXPECT_THROW(readPngPixelSize(header.substr(0, 20), "a.png"), ContentError);
}

}  // namespace
}  // namespace eng
