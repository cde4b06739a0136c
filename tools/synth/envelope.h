#pragma once
// Attack-decay-sustain-release amplitude shape. The key is held for `gate`
// seconds (a note's length, or attack + decay + hold for an effect); the
// release starts from wherever the level is when the key lets go.
namespace synth {

struct Envelope {
  double attack = 0.002;  // seconds from silence to full level
  double decay = 0.0;     // seconds from full level down to the sustain level
  double sustain = 1.0;   // level held while the key is down, 0..1
  double hold = 0.0;      // effects only: seconds the sustain level is held
  double release = 0.01;  // seconds from the level at key-up to silence

  // The gate an effect layer uses when nothing else sets one.
  double effectGate() const { return attack + decay + hold; }
  double level(double seconds, double gate) const;
};

}  // namespace synth
