#pragma once
// Reading recipe text: lines of words with '#' comments, and the number,
// note and dB values every recipe keyword takes. Any mistake throws a
// RecipeError that names the file and line.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/content_error.h"

namespace synth {

// A recipe mistake; what() reads "<file>:<line>: <message>".
class RecipeError : public eng::ContentError {
 public:
  RecipeError(const std::string& file, int line, const std::string& message)
      : eng::ContentError(file + ":" + std::to_string(line), message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// One non-empty line of a recipe, split into words.
struct Line {
  const std::string* file = nullptr;  // recipe path, for messages
  int number = 0;                     // 1-based line number
  std::vector<std::string> words;     // never empty
};

// Splits recipe text into lines. A word starting with '#' starts a comment;
// "->" always stands as a word of its own.
std::vector<Line> splitRecipe(const std::string& file, std::string_view text);

// Reads the words of one line left to right.
class Cursor {
 public:
  explicit Cursor(const Line& line, size_t first = 1) : line_(line), next_(first) {}

  bool done() const { return next_ >= line_.words.size(); }
  // The next word without taking it ("" at the end).
  std::string_view peek() const;
  std::string word(const char* what);
  double number(const char* what, double min, double max);
  int integer(const char* what, int min, int max);
  // A frequency in Hz, written as a number or a note name such as A4 or C#3.
  double frequency(const char* what);
  // A level in dB, returned as a linear factor.
  double decibels(const char* what, double minDb, double maxDb);
  // Takes the next word if it equals `keyword`.
  bool accept(std::string_view keyword);
  void expectEnd();
  [[noreturn]] void fail(const std::string& message) const;

 private:
  const Line& line_;
  size_t next_;
};

[[noreturn]] void fail(const Line& line, const std::string& message);

// MIDI note number of a name such as C4, D#5 or Bb2 (A4 = 69); -1 if not a note.
int noteNumber(std::string_view name);
double noteFrequency(int midiNote);

}  // namespace synth
