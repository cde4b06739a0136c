/*
 * Turns the text of a song into a flat list of notes on one step grid. Each line is a song-wide
 * setting, opens a block (instrument, layer, pattern or track), or belongs to the block that is
 * open. Patterns store notes counted from their own start, and a track row copies them into the
 * song at the step the track has reached. Instruments and patterns must therefore be defined above
 * the track rows that use them. Checks that need the whole recipe, such as equal track lengths,
 * wait until the last line is read.
 */
#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <string>

#include "layer_parser.h"
#include "recipe_reader.h"
#include "song.h"

namespace synth {
namespace {

// Notes of a pattern, their steps counted from the pattern's start; the
// instrument is filled in by the track that plays it.
struct Pattern {
  const Line* line = nullptr;  // the `pattern` line, for messages
  int steps = 0;
  std::vector<SongNote> notes;
};

// Holds no notes, since they go straight into the song. `steps` is where the next pattern will
// land and, after the last row, the track's length.
struct Track {
  const Line* line = nullptr;  // the `track` line, for messages
  size_t instrument = 0;
  int steps = 0;
};

// Names that are refused because a row starting with one would be read as that keyword, or, for
// `rest`, as silence. Instrument settings such as `volume` can stay out, as they are looked up
// only inside an instrument or layer block.
const std::set<std::string> kKeywords = {"tempo", "steps",   "bar",   "swing",  "seed",
                                         "peak",  "boost",   "delay", "reverb", "instrument",
                                         "layer", "pattern", "track", "rest",   "loopstart"};

// Holds the state of one parse and is good for one call of parse, which moves the finished song
// out.
class SongParser {
 public:
  explicit SongParser(const std::string& file) : file_(file) {}

  Song parse(std::string_view text) {
    // All lines are split before the first is read, because patterns, tracks and `loopLine_` keep
    // pointers into `lines_`, and a growing vector would move its elements.
    lines_ = splitRecipe(file_, text);
    for (const Line& line : lines_) readLine(line);
    finish();
    return std::move(song_);
  }

 private:
  enum class Context { Top, Instrument, Layer, Pattern, Track };

  void readLine(const Line& line) {
    const std::string& key = line.words[0];
    if (readSongKey(line)) {
      // A song setting closes the open block, so a row of notes after a `tempo` line needs a new
      // `pattern` line first.
      context_ = Context::Top;
    } else if (key == "instrument") {
      startInstrument(line);
    } else if (key == "layer") {
      if (context_ != Context::Instrument && context_ != Context::Layer) fail(line, "'layer' belongs to an instrument");
      song_.instruments.back().layers.push_back(readLayerStart(line));
      context_ = Context::Layer;
    } else if (key == "pattern") {
      startPattern(line);
    } else if (key == "track") {
      startTrack(line);
    } else if (!readBlockLine(line)) {
      fail(line, "unknown keyword '" + key + "' here");
    }
  }

  // A line inside the block being read: a layer or instrument setting, a row
  // of notes or a row of patterns.
  bool readBlockLine(const Line& line) {
    switch (context_) {
      case Context::Pattern: readPatternRow(line); return true;
      case Context::Track: readTrackRow(line, 0); return true;
      case Context::Layer:
        // The layer gets the line first. What it does not know is tried on the instrument, so
        // instrument settings may also follow its layers.
        if (readLayerLine(song_.instruments.back().layers.back(), line)) return true;
        [[fallthrough]];
      case Context::Instrument: return readInstrumentKey(line);
      case Context::Top: break;
    }
    return false;
  }

  // Takes song-wide settings in any context and returns false, with nothing changed, for other
  // keywords, so readLine can go on trying.
  bool readSongKey(const Line& line) {
    const std::string& key = line.words[0];
    Cursor in(line);
    if (key == "tempo") {
      song_.tempo = in.number("tempo", 30, 300);
    } else if (key == "steps") {
      song_.stepsPerBeat = in.integer("steps per beat", 1, 16);
    } else if (key == "bar") {
      song_.bar = in.integer("steps per bar", 1, 256);
    } else if (key == "loopstart") {
      // Only the fixed range is checked here. The song's length is not known yet, so finish
      // compares the step with it.
      song_.loopStep = in.integer("loop start step", 0, 1 << 20);
      loopLine_ = &line;
    } else if (key == "swing") {
      song_.swing = in.number("swing", 0, 0.5);
    } else if (key == "seed") {
      song_.seed = static_cast<uint64_t>(in.integer("seed", 0, 1 << 30));
    } else if (key == "peak") {
      song_.peak = in.decibels("peak", -40, -1);
    } else if (key == "boost") {
      song_.boost = in.decibels("boost", 0, 24);
    } else if (key == "delay") {
      song_.delayBeats = in.number("delay beats", 0.0625, 4);
      song_.delayFeedback = in.number("delay feedback", 0, 0.9);
    } else if (key == "reverb" && context_ != Context::Instrument && context_ != Context::Layer) {
      // Inside an instrument or layer block `reverb` is that instrument's send level and is left
      // to readInstrumentKey. Anywhere else it shapes the song's reverb.
      song_.reverbSize = in.number("reverb size", 0, 1);
      song_.reverbDamping = in.number("reverb damping", 0, 1);
    } else {
      return false;
    }
    in.expectEnd();
    return true;
  }

  // Called only in the Instrument and Layer contexts, which need an `instrument` line first, so
  // back() has an element.
  bool readInstrumentKey(const Line& line) {
    Instrument& inst = song_.instruments.back();
    const std::string& key = line.words[0];
    Cursor in(line);
    if (key == "volume") {
      inst.volume = in.decibels("volume", -60, 12);
    } else if (key == "pan") {
      inst.pan = in.number("pan", -1, 1);
    } else if (key == "echo") {
      inst.echo = in.number("echo send", 0, 1);
    } else if (key == "reverb") {
      inst.reverb = in.number("reverb send", 0, 1);
    } else if (key == "legato") {
      // Above 1 the key is held past the note's own length, up to four times it.
      inst.legato = in.number("legato", 0.05, 4);
    } else {
      return false;
    }
    in.expectEnd();
    return true;
  }

  std::string readName(Cursor& in) {
    std::string name = in.word("a name");
    if (kKeywords.count(name)) in.fail("'" + name + "' is a keyword and cannot be a name");
    for (char c : name) {
      // Keeping `+`, `-` and `*` out of names lets readTrackRow end a pattern name at the first of
      // them. The cast is needed because isalnum is undefined for negative char values.
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') in.fail("a name is letters, digits and _");
    }
    return name;
  }

  void startInstrument(const Line& line) {
    Cursor in(line);
    std::string name = readName(in);
    in.expectEnd();
    if (instrumentIndex_.count(name)) fail(line, "instrument '" + name + "' is already defined");
    // The size before the new instrument is added is its index. Indexes are kept rather than
    // pointers, as the vector may move its elements when it grows.
    instrumentIndex_[name] = song_.instruments.size();
    song_.instruments.emplace_back().name = name;
    context_ = Context::Instrument;
  }

  void startPattern(const Line& line) {
    Cursor in(line);
    std::string name = readName(in);
    in.expectEnd();
    if (patterns_.count(name)) fail(line, "pattern '" + name + "' is already defined");
    pattern_ = &patterns_[name];
    pattern_->line = &line;
    // Without this a `-` at the start of the new pattern would reach for the last note of an empty
    // list.
    tieable_ = false;
    context_ = Context::Pattern;
  }

  // Each token but `|` takes one step, a chord included. `C4 - . E4` is four steps: a note at step
  // 0 of length 2 and one at step 3 of length 1. Rows add up, so a row may begin with `-` to hold
  // the last note of the row above.
  void readPatternRow(const Line& line) {
    for (const std::string& token : line.words) {
      if (token == "|") continue;
      if (token == ".") {
        // After a rest, `-` must not lengthen the earlier note, which would then sound through the
        // silence.
        tieable_ = false;
      } else if (token == "-") {
        if (!tieable_) fail(line, "'-' holds a note, but no note comes before it");
        ++pattern_->notes.back().length;
      } else {
        pattern_->notes.push_back(readNote(line, token));
        tieable_ = true;
      }
      ++pattern_->steps;
    }
  }

  SongNote readNote(const Line& line, const std::string& token) {
    SongNote note;
    note.step = pattern_->steps;
    if (token == "x" || token == "X") {
      // A hit without a pitch is stored as middle C, so a transposition in the track moves it like
      // other notes.
      note.pitches.push_back(60);
      note.velocity = token == "x" ? 0.55 : 1.0;
      return note;
    }
    // `C4+E4+G4` gives 60, 64 and 67. The `<=` allows one more pass after a trailing `+`, where
    // the empty piece is refused as no note.
    for (size_t from = 0; from <= token.size();) {
      size_t plus = token.find('+', from);
      if (plus == std::string::npos) plus = token.size();
      int pitch = noteNumber(std::string_view(token).substr(from, plus - from));
      if (pitch < 0) fail(line, "'" + token + "' is not a note (C4, D#3, Bb5, C4+E4+G4, x, X, ., -)");
      note.pitches.push_back(pitch);
      from = plus + 1;
    }
    return note;
  }

  // "track <name> <instrument> [patterns...]"; more patterns may follow on
  // the next lines.
  void startTrack(const Line& line) {
    Cursor in(line);
    std::string name = readName(in);
    std::string instrument = in.word("an instrument");
    auto found = instrumentIndex_.find(instrument);
    if (found == instrumentIndex_.end()) in.fail("unknown instrument '" + instrument + "'");
    // A track can use an instrument only once that has a layer, so its `layer` lines must stand
    // above the track.
    if (song_.instruments[found->second].layers.empty()) in.fail("instrument '" + instrument + "' has no layers");
    if (tracks_.count(name)) in.fail("track '" + name + "' is already defined");
    track_ = &tracks_[name];
    track_->line = &line;
    track_->instrument = found->second;
    context_ = Context::Track;
    // Skips `track`, the name and the instrument. Patterns on this line are then read just like
    // those on the rows below it.
    readTrackRow(line, 3);
  }

  // Items are "<pattern>", "<pattern>+<semitones>" or "-<semitones>", then an
  // optional "*<times>"; "rest*<steps>" is silence.
  void readTrackRow(const Line& line, size_t first) {
    for (size_t w = first; w < line.words.size(); ++w) {
      const std::string& item = line.words[w];
      size_t nameEnd = item.find_first_of("+-*");
      std::string name = item.substr(0, nameEnd);
      int transpose = 0, times = 1;
      // With no suffix nameEnd is npos, and min turns that into the end of the item, so both
      // suffix checks are passed over.
      const char* p = item.data() + std::min(nameEnd, item.size());
      const char* end = item.data() + item.size();
      if (p < end && (*p == '+' || *p == '-')) {
        // from_chars does not take a plus sign, so the sign is stepped over here and applied after
        // the number is read.
        bool down = *p++ == '-';
        auto [next, ec] = std::from_chars(p, end, transpose);
        if (ec != std::errc{} || transpose > 48) fail(line, "'" + item + "' needs a transposition of 0..48 semitones");
        transpose = down ? -transpose : transpose;
        p = next;
      }
      if (p < end && *p == '*') {
        auto [next, ec] = std::from_chars(p + 1, end, times);
        if (ec != std::errc{} || times < 1) fail(line, "'" + item + "' needs a repeat count of 1 or more");
        p = next;
      }
      // Anything left over is refused, which also fixes the order: `riff+12*2` is read,
      // `riff*2+12` is not.
      if (p != end) fail(line, "'" + item + "' must be <pattern>[+/-semitones][*times]");
      if (name == "rest") {
        // For a rest the count means steps: `rest*8` moves the track on by 8, a plain `rest` by 1.
        track_->steps += times;
        continue;
      }
      addPattern(line, name, transpose, times);
    }
  }

  // Appends `times` copies of a pattern to the open track. With a 16-step pattern played twice
  // from step 32, its note at step 4 lands at 36 and 52, and the track ends at 64.
  void addPattern(const Line& line, const std::string& name, int transpose, int times) {
    auto found = patterns_.find(name);
    if (found == patterns_.end()) fail(line, "unknown pattern '" + name + "'");
    if (found->second.steps == 0) fail(line, "pattern '" + name + "' has no steps");
    for (int t = 0; t < times; ++t) {
      // The note is copied by value, so the stored pattern stays as written for other tracks and
      // transpositions.
      for (SongNote note : found->second.notes) {
        note.step += track_->steps;
        note.instrument = track_->instrument;
        for (int& pitch : note.pitches) {
          pitch += transpose;
          // noteNumber can return up to 132 (B#9), so a pattern can fail here without being
          // transposed.
          if (pitch < 0 || pitch > 127) fail(line, "'" + name + "' transposed leaves the range of notes");
        }
        song_.notes.push_back(note);
      }
      track_->steps += found->second.steps;
    }
  }

  void finish() {
    if (tracks_.empty()) throw RecipeError(file_, lines_.empty() ? 1 : lines_.back().number, "a song needs a 'track'");
    // The map is sorted by name, so this is the first track in that order, not in the recipe. It
    // serves only as the length to compare with.
    const auto& [firstName, first] = *tracks_.begin();
    for (const auto& [name, track] : tracks_) {
      if (track.steps != first.steps) {
        fail(*track.line, "track '" + name + "' is " + std::to_string(track.steps) + " steps long but track '" +
                              firstName + "' is " + std::to_string(first.steps));
      }
    }
    // The tracks are equally long by now, so looking at one is enough.
    if (first.steps == 0) fail(*first.line, "the tracks are empty");
    if (song_.bar > 0) {
      // Unused patterns are checked as well. With a bar of 16, 32 steps pass and 24 do not. This
      // waits until the end because `bar` may come after the patterns.
      for (const auto& [name, pattern] : patterns_) {
        if (pattern.steps % song_.bar != 0) {
          fail(*pattern.line, "pattern '" + name + "' is " + std::to_string(pattern.steps) +
                                  " steps, not a whole number of " + std::to_string(song_.bar) + "-step bars");
        }
      }
    }
    song_.steps = first.steps;
    if (loopLine_) {
      // A loop needs at least one step to play, so in a 64-step song 63 is the last start allowed.
      if (song_.loopStep >= song_.steps) {
        fail(*loopLine_, "the loop starts at step " + std::to_string(song_.loopStep) + " but the song is only " +
                             std::to_string(song_.steps) + " steps long");
      }
      if (song_.bar > 0 && song_.loopStep % song_.bar != 0) {
        fail(*loopLine_, "the loop starts at step " + std::to_string(song_.loopStep) + ", not on a " +
                             std::to_string(song_.bar) + "-step bar line");
      }
    }
  }

  // Refers to the caller's string, which the lines point at too, so it must outlive the parser.
  const std::string& file_;
  std::vector<Line> lines_;
  Song song_;
  Context context_ = Context::Top;
  std::map<std::string, size_t> instrumentIndex_;
  std::map<std::string, Pattern> patterns_;
  std::map<std::string, Track> tracks_;
  // Points into `patterns_`, as `track_` does into `tracks_`. Map elements stay in place when
  // others are added, so both remain valid; they are used only while their block is open.
  Pattern* pattern_ = nullptr;
  Track* track_ = nullptr;
  const Line* loopLine_ = nullptr;  // the `loopstart` line, for messages
  // True while the last step read in the open pattern was a note or its hold, so that `-` has
  // something to lengthen.
  bool tieable_ = false;
};

}  // namespace

Song parseSong(const std::string& file, std::string_view text) { return SongParser(file).parse(text); }

}  // namespace synth
