/*
 * Evaluates a value that slides through targets over time, and reads such curves from recipe text
 * with one loop shared by frequencies and plain numbers.
 */
#include "curve.h"

#include <cmath>

namespace synth {

double Curve::at(double seconds) const {
  double from = start;
  for (const Slide& slide : slides) {
    if (seconds < slide.seconds) {
      double f = seconds / slide.seconds;
      // Halfway from 800 to 200 the ratio form gives 400, the linear one 500; ratios need nonzero
      // values of one sign.
      return exponential ? from * std::pow(slide.target / from, f) : from + (slide.target - from) * f;
    }
    // Time becomes relative to the next slide.
    seconds -= slide.seconds;
    from = slide.target;
  }
  return from;
}

namespace {

template <typename ReadValue>
Curve readCurve(Cursor& cursor, bool exponential, ReadValue readValue) {
  Curve curve;
  curve.exponential = exponential;
  curve.start = readValue();
  while (cursor.accept("->")) {
    Curve::Slide slide;
    slide.target = readValue();
    slide.seconds = cursor.number("slide time", 0.0001, 600.0);
    curve.slides.push_back(slide);
  }
  return curve;
}

}  // namespace

Curve readFrequencyCurve(Cursor& cursor, const char* what) {
  return readCurve(cursor, true, [&] { return cursor.frequency(what); });
}

Curve readNumberCurve(Cursor& cursor, const char* what, double min, double max) {
  return readCurve(cursor, false, [&] { return cursor.number(what, min, max); });
}

}  // namespace synth
