#pragma once
// A state-variable filter (the trapezoidal kind, stable even when its cutoff
// sweeps fast) with low-, high- and band-pass outputs.
namespace synth {

enum class FilterMode { None, LowPass, HighPass, BandPass };

class Filter {
 public:
  explicit Filter(FilterMode mode = FilterMode::None) : mode_(mode) {}

  // Cutoff in Hz and resonance (0.5 = soft, 0.707 = flat, 5+ = ringing).
  void tune(double cutoffHz, double q);
  double process(double in);

 private:
  FilterMode mode_;
  double k_ = 1.4, a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
};

}  // namespace synth
