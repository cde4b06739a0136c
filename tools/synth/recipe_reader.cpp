/*
 * Cuts recipe text into numbered lines of words, then reads checked values from one line at a
 * time. A caller runs splitRecipe once and wraps each line in a Cursor, whose readers share one
 * position that moves left to right until expectEnd finds nothing left over. Mistakes are reported
 * by throwing, so a value that comes back has passed its checks. Lines point at the caller's file
 * name and a Cursor refers to its Line, so the name and the Line must stay alive meanwhile.
 */
#include "recipe_reader.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace synth {

std::vector<Line> splitRecipe(const std::string& file, std::string_view text) {
  std::vector<Line> lines;
  int number = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string raw(text.substr(pos, end - pos));
    pos = end + 1;
    // Blank lines count too, so messages give the line an editor shows.
    ++number;
    // A comment starts with a '#' that begins a word, so sharps like C#4 stay notes.
    for (size_t hash = raw.find('#'); hash != std::string::npos; hash = raw.find('#', hash + 1)) {
      if (hash == 0 || raw[hash - 1] == ' ' || raw[hash - 1] == '\t') {
        raw.resize(hash);
        break;
      }
    }
    // The search resumes 4 characters on, past the padded arrow, or it would find the same one
    // forever.
    for (size_t arrow = raw.find("->"); arrow != std::string::npos; arrow = raw.find("->", arrow + 4)) {
      raw.replace(arrow, 2, " -> ");
    }
    Line line{&file, number, {}};
    std::istringstream words(raw);
    for (std::string w; words >> w;) line.words.push_back(w);
    if (!line.words.empty()) lines.push_back(std::move(line));
    if (end == text.size()) break;
  }
  return lines;
}

void fail(const Line& line, const std::string& message) { throw RecipeError(*line.file, line.number, message); }

std::string_view Cursor::peek() const { return done() ? std::string_view{} : std::string_view{line_.words[next_]}; }

void Cursor::fail(const std::string& message) const { synth::fail(line_, message); }

std::string Cursor::word(const char* what) {
  if (done()) fail(std::string("'") + line_.words[0] + "' needs " + what);
  return line_.words[next_++];
}

double Cursor::number(const char* what, double min, double max) {
  std::string w = word(what);
  double value = 0;
  auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
  // The whole word must be used up, so `12x` fails. NaN has to be caught here, as both range
  // comparisons below are false for it.
  if (ec != std::errc{} || end != w.data() + w.size() || !std::isfinite(value)) {
    fail(std::string(what) + " must be a number, not '" + w + "'");
  }
  if (value < min || value > max) {
    std::ostringstream msg;
    msg << what << " " << w << " is outside " << min << " .. " << max;
    fail(msg.str());
  }
  return value;
}

int Cursor::integer(const char* what, int min, int max) {
  double value = number(what, min, max);
  // The range is already checked, so the cast below cannot overflow. `4.0` passes, `2.5` does not.
  if (value != std::floor(value)) fail(std::string(what) + " must be a whole number");
  return static_cast<int>(value);
}

double Cursor::frequency(const char* what) {
  std::string_view w = peek();
  // At the end of the line peek gives an empty word, which is no note, so number reports what is
  // missing.
  if (int note = noteNumber(w); note >= 0) {
    ++next_;
    return noteFrequency(note);
  }
  return number(what, 1.0, 22000.0);
}

double Cursor::decibels(const char* what, double minDb, double maxDb) {
  return std::pow(10.0, number(what, minDb, maxDb) / 20.0);
}

bool Cursor::accept(std::string_view keyword) {
  if (peek() != keyword) return false;
  ++next_;
  return true;
}

void Cursor::expectEnd() {
  if (!done()) fail("unexpected '" + line_.words[next_] + "' after '" + line_.words[0] + "'");
}

int noteNumber(std::string_view name) {
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
  int pitch = kSemitone[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#') {
    ++pitch, ++i;
  } else if (name[i] == 'b') {
    --pitch, ++i;
  }
  // The length is tested first, so a bare `C#` fails without a read past its end.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return -1;
  // C#4 gives 12 * 5 + 1 = 61.
  return 12 * (name[i] - '0' + 1) + pitch;
}

double noteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

}  // namespace synth
