#include "envelope.h"

namespace synth {
namespace {

// Decays and releases fall fast then ease out, which reads as a natural ring.
double fall(double from, double to, double fraction) {
  double rest = 1.0 - fraction;
  return to + (from - to) * rest * rest;
}

double heldLevel(const Envelope& e, double t) {
  if (t < e.attack) return t / e.attack;
  t -= e.attack;
  if (t < e.decay) return fall(1.0, e.sustain, t / e.decay);
  return e.sustain;
}

}  // namespace

double Envelope::level(double t, double gate) const {
  if (t < 0) return 0;
  if (t < gate) return heldLevel(*this, t);
  double since = t - gate;
  if (since >= release) return 0;
  return fall(heldLevel(*this, gate), 0.0, since / release);
}

}  // namespace synth
