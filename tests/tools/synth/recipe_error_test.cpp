// A broken recipe must stop the build with the file and line of the mistake.
#include <gtest/gtest.h>

#include <string>

#include "recipe_reader.h"
#include "render.h"

namespace {

// One row of the table: a recipe with a single mistake, and the error it must raise. The extension
// in `file` matters, since .sfx rows hold effects and .song rows hold songs. The text is passed in
// memory, so no such file has to exist.
struct BadRecipe {
  const char* file;
  const char* text;
  int line;             // line the error must name
  // Looked up as a substring, so the wording around it may change without breaking the row.
  const char* message;  // part of the message
};

// Where a mistake shows only later, the row fixes which line takes the blame. A square layer
// without a pitch is reported at its `layer` line (3), not at the end of the text. C9 raised by
// `a+12` is blamed on the track (5), not on the note (4). A missing track is reported at the last
// line.
const BadRecipe kBadRecipes[] = {
    {"a.sfx", "layer sine\n  pitch 440\n  wobble 3\n", 3, "unknown keyword 'wobble'"},
    {"a.sfx", "# no layer yet\nenv attack 0.1\n", 2, "needs a 'layer' line first"},
    {"a.sfx", "layer sine\n\n  pitch 440\n  env attack fast\n", 4, "attack must be a number"},
    {"a.sfx", "layer sine\n  pitch 440\n  env attack 0.1 bounce 2\n", 3, "unknown envelope part 'bounce'"},
    {"a.sfx", "layer sine\n  pitch 440\n  env sustain 1.5\n", 3, "outside"},
    {"a.sfx", "layer sine\n  pitch H4\n", 2, "pitch must be a number"},
    {"a.sfx", "layer sine\n  pitch 440 -> 220\n", 2, "needs slide time"},
    {"a.sfx", "layer sine\n  pitch 440 880\n", 2, "unexpected '880'"},
    {"a.sfx", "layer organ\n", 1, "unknown waveform 'organ'"},
    {"a.sfx", "length 1\nlayer noise\nlayer square\n  duty 0.3\n", 3, "needs a 'pitch'"},
    {"a.sfx", "layer noise\n  filter notch 300\n", 2, "unknown filter 'notch'"},
    {"a.sfx", "layer noise\n  repeat 3 0.1 wiggle\n", 2, "unknown repeat option"},
    {"a.sfx", "length 0.1\nloop 0.2\nlayer noise\n", 2, "twice its crossfade"},
    {"a.sfx", "peak 0\nlayer noise\n", 1, "outside"},
    {"a.sfx", "room 1.5 0.5 1\nlayer noise\n", 1, "outside"},
    {"a.sfx", "room 0.5 0.5\nlayer noise\n", 1, "room mix"},
    {"a.sfx", "seed 4\n", 1, "at least one 'layer'"},
    {"s.song", "tempo 120\ninstrument lead\n  layer saw\npattern a\n  C4 D4 Q4\ntrack t lead a\n", 5,
     "'Q4' is not a note"},
    {"s.song", "instrument lead\n  layer saw\npattern a\n  . - C4\ntrack t lead a\n", 4, "no note comes before it"},
    {"s.song", "instrument lead\n  layer saw\npattern a\n  C4\ntrack t drums a\n", 5, "unknown instrument 'drums'"},
    {"s.song", "instrument lead\npattern a\n  C4\ntrack t lead a\n", 4, "has no layers"},
    {"s.song", "instrument lead\n  layer saw\npattern a\n  C4\ntrack t lead a\n  a b\n", 6, "unknown pattern 'b'"},
    {"s.song", "instrument lead\n  layer saw\npattern a\n  C4\ntrack t lead a*x\n", 5, "repeat count"},
    {"s.song", "instrument lead\n  layer saw\npattern a\n  C4\ntrack t lead a+x\n", 5, "transposition"},
    {"s.song", "instrument lead\n  layer saw\npattern a\n  C9\ntrack t lead a+12\n", 5, "leaves the range"},
    {"s.song", "instrument lead\n  layer saw\npattern tempo\n", 3, "is a keyword"},
    {"s.song", "bar 4\ninstrument lead\n  layer saw\npattern a\n  C4 - - -\npattern b\n  C4 - -\ntrack t lead a\n", 6,
     "pattern 'b' is 3 steps, not a whole number of 4-step bars"},
    {"s.song", "instrument lead\n  layer saw\npattern a\n  C4 .\ntrack t lead a\ntrack u lead a a\n", 6,
     "track 'u' is 4 steps long but track 't' is 2"},
    {"s.song", "instrument lead\n  layer saw\ninstrument lead\n", 3, "already defined"},
    {"s.song", "instrument lead\n  layer saw\n  pan 3\n", 3, "outside"},
    {"s.song", "tempo 120\n  duty 0.5\n", 2, "unknown keyword 'duty' here"},
    {"s.song", "instrument lead\n  layer saw\n", 2, "needs a 'track'"},
    {"s.song", "loopstart 4\ninstrument lead\n  layer saw\npattern a\n  C4 - - -\ntrack t lead a\n", 1,
     "the loop starts at step 4 but the song is only 4 steps long"},
    {"s.song", "bar 4\nloopstart 6\ninstrument lead\n  layer saw\npattern a\n  C4 - - -\ntrack t lead a a a\n", 2,
     "not on a 4-step bar line"},
    {"s.song", "loopstart -1\n", 1, "outside"},
};

// Runs each row through the renderer and checks the thrown error three ways: how its text begins,
// what it says, and its line number.
TEST(RecipeError, NamesFileAndLineOfTheMistake) {
  for (const BadRecipe& bad : kBadRecipes) {
    // Many rows share a file name, so a failure prints the recipe text to tell them apart.
    SCOPED_TRACE(bad.text);
    try {
      synth::renderRecipe(bad.file, bad.text);
      // Reached only if nothing was thrown. It records the failure without leaving the test, so
      // the remaining rows still run.
      ADD_FAILURE() << "the recipe was accepted";
    } catch (const synth::RecipeError& e) {
      // For the first row this is "a.sfx:3: ".
      std::string expectedStart = std::string(bad.file) + ":" + std::to_string(bad.line) + ": ";
      // Searching backwards from position 0 can match only at the very start, so this is a
      // starts-with test.
      EXPECT_EQ(std::string(e.what()).rfind(expectedStart, 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find(bad.message), std::string::npos) << e.what();
      // The number is also carried apart from the text, and the two must agree.
      EXPECT_EQ(e.line(), bad.line);
    }
  }
}

// These mistakes belong to a whole file rather than a line, so the more general ContentError is
// expected.
TEST(RecipeError, UnknownKindAndMissingFileNameTheFile) {
  // The text is an ordinary one-layer effect; the .txt name is what must be refused.
  EXPECT_THROW(synth::renderRecipe("clip.txt", "layer noise\n"), eng::ContentError);
  try {
    synth::renderFile("/nonexistent/boom.sfx", "/tmp/never.wav");
    ADD_FAILURE() << "a missing recipe was accepted";
  } catch (const eng::ContentError& e) {
    // The path must come back exactly as it was passed in.
    EXPECT_EQ(e.file(), "/nonexistent/boom.sfx");
  }
}

}  // namespace
