#pragma once
// A value that moves over time: a start value and slides to new values, each
// taking a number of seconds ("800 -> 120 0.2 -> 60 0.5"). Frequencies slide
// exponentially (even steps in pitch), other values linearly.
#include <vector>

#include "recipe_reader.h"

namespace synth {

struct Curve {
  struct Slide {
    double target = 0;   // value reached at the end of the slide
    double seconds = 0;  // how long the slide takes
  };

  double start = 0;           // value at time 0
  std::vector<Slide> slides;  // in order; the last target holds afterwards
  bool exponential = false;   // slide in ratios instead of differences

  double at(double seconds) const;
};

// Reads "<value> [-> <value> <seconds>]..." where a value is a frequency
// (number or note name) or a plain number in min..max.
Curve readFrequencyCurve(Cursor& cursor, const char* what);
Curve readNumberCurve(Cursor& cursor, const char* what, double min, double max);

}  // namespace synth
