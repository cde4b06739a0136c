/*
 * Works out an image's pixel size from its text or leading bytes alone. For SVG, the root tag is
 * found, its size attributes are picked out as views into the text, and lengths are converted to
 * pixels, with the viewBox filling in what is missing. For PNG, the two numbers sit at fixed
 * places in the header. Input that yields no positive size ends in a ContentError naming the file.
 */
#include "engine/render/image_size.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/core/content_error.h"

namespace eng {
namespace {

// std::isspace is undefined for negative values, which a plain char holding a UTF-8 byte can have.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Position just after "<svg" of the first real <svg> tag, skipping comments,
// the XML declaration and DOCTYPE.
std::optional<std::size_t> findSvgTag(std::string_view text) {
  std::size_t pos = 0;
  while ((pos = text.find('<', pos)) != std::string_view::npos) {
    std::string_view rest = text.substr(pos);
    if (rest.starts_with("<!--")) {
      // Searching past the opening four characters keeps the dashes of "<!-->" from counting as
      // the end. An "<svg" inside a comment is thus passed over, and an unclosed comment means no
      // tag.
      std::size_t end = text.find("-->", pos + 4);
      if (end == std::string_view::npos) return std::nullopt;
      pos = end + 3;
      continue;
    }
    // The character after the name must end it, so a longer name such as "<svgfoo" does not match.
    if (rest.starts_with("<svg") && rest.size() > 4 && (isSpace(rest[4]) || rest[4] == '>' || rest[4] == '/'))
      return pos + 4;
    ++pos;
  }
  return std::nullopt;
}

// The views point into the document text and are valid only as long as it is.
struct SvgAttributes {
  std::optional<std::string_view> width, height, viewBox;
};

// A tolerant attribute reader: name="value" or name='value' pairs up to '>'.
SvgAttributes readAttributes(std::string_view text, std::size_t pos) {
  SvgAttributes out;
  while (pos < text.size()) {
    while (pos < text.size() && isSpace(text[pos])) ++pos;
    if (pos >= text.size() || text[pos] == '>' || text[pos] == '/') break;
    std::size_t nameStart = pos;
    while (pos < text.size() && text[pos] != '=' && !isSpace(text[pos]) && text[pos] != '>') ++pos;
    std::string_view name = text.substr(nameStart, pos - nameStart);
    while (pos < text.size() && isSpace(text[pos])) ++pos;
    // pos already stands on the next name or the tag's end, so the loop still moves forward.
    if (pos >= text.size() || text[pos] != '=') continue;  // a bare attribute carries no value
    ++pos;
    while (pos < text.size() && isSpace(text[pos])) ++pos;
    // An unquoted value ends the reading; attributes found before it are kept.
    if (pos >= text.size() || (text[pos] != '"' && text[pos] != '\'')) break;
    char quote = text[pos++];
    std::size_t end = text.find(quote, pos);
    if (end == std::string_view::npos) break;
    std::string_view value = text.substr(pos, end - pos);
    pos = end + 1;
    // Names are case-sensitive, and a repeated attribute overwrites the earlier one.
    if (name == "width") out.width = value;
    else if (name == "height") out.height = value;
    else if (name == "viewBox") out.viewBox = value;
  }
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// An absolute length in CSS pixels (96 per inch); relative units give nothing.
std::optional<float> parseLength(std::string_view s) {
  s = trim(s);
  float value = 0;
  // from_chars ignores the locale and stops at the first character outside the number, leaving the
  // unit: "10mm" gives 10 and "mm", about 37.8 pixels.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc()) return std::nullopt;
  std::string_view unit = trim(std::string_view(end, s.data() + s.size() - end));
  float scale = 0;
  if (unit.empty() || unit == "px") scale = 1;
  else if (unit == "pt") scale = 96.0f / 72.0f;
  else if (unit == "pc") scale = 16;
  else if (unit == "mm") scale = 96.0f / 25.4f;
  else if (unit == "cm") scale = 96.0f / 2.54f;
  else if (unit == "in") scale = 96;
  else return std::nullopt;
  return value * scale;
}

// The viewBox's width and height ("min-x min-y width height", spaces and/or commas).
std::optional<Vec2> parseViewBox(std::string_view s) {
  // All four numbers must parse although only the last two are used: "0 0 24 12" gives 24 by 12.
  float v[4];
  const char* p = s.data();
  const char* end = s.data() + s.size();
  for (float& f : v) {
    while (p < end && (isSpace(*p) || *p == ',')) ++p;
    auto [next, ec] = std::from_chars(p, end, f);
    if (ec != std::errc()) return std::nullopt;
    p = next;
  }
  return Vec2{v[2], v[3]};
}

}  // namespace

// Explicit lengths win over the viewBox, which is consulted only for a side that has none.
Vec2 readSvgPixelSize(std::string_view text, const std::string& file) {
  std::optional<std::size_t> tag = findSvgTag(text);
  if (!tag) throw ContentError(file, "not an SVG document (no <svg> element)");
  SvgAttributes a = readAttributes(text, *tag);
  // Negative stands for missing or relative (negative sizes are invalid SVG anyway).
  float w = a.width ? parseLength(*a.width).value_or(-1) : -1;
  float h = a.height ? parseLength(*a.height).value_or(-1) : -1;
  std::optional<Vec2> box = a.viewBox ? parseViewBox(*a.viewBox) : std::nullopt;
  // Dropping an empty or negative box here also keeps the divisions below from dividing by zero.
  if (box && (box->x <= 0 || box->y <= 0)) box.reset();
  // Width 48 with a 24 by 12 box gives height 24.
  if (box) {
    // One side given: the other follows the viewBox's proportions.
    if (w >= 0 && h < 0) h = w * box->y / box->x;
    if (h >= 0 && w < 0) w = h * box->x / box->y;
    // Still both negative only if neither side was given, since one known side has just filled in
    // the other.
    if (w < 0 && h < 0) {
      w = box->x;
      h = box->y;
    }
  }
  if (w < 0 || h < 0) throw ContentError(file, "<svg> element has no usable width/height or viewBox");
  if (w == 0 || h == 0) throw ContentError(file, "<svg> element has a zero size");
  return {w, h};
}

// The length check comes first because the fixed reads below reach up to byte 23.
Vec2 readPngPixelSize(std::string_view bytes, const std::string& file) {
  // 8-byte signature, then the IHDR chunk: length, "IHDR", width, height (big-endian).
  if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.substr(12, 4) != "IHDR")
    throw ContentError(file, "not a PNG image");
  auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    // Without the unsigned cast a byte of 0x80 or more could be sign-extended and spoil the higher
    // bits. Bytes 00 00 01 40 give 320.
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  std::uint32_t w = be32(16), h = be32(20);
  if (w == 0 || h == 0) throw ContentError(file, "PNG image has a zero size");
  return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace eng
