#include "effects.h"

#include <array>
#include <cmath>

#include "oscillator.h"

namespace synth {

void addPingPongEcho(Audio& mix, const std::vector<float>& send, size_t delayFrames, double feedback) {
  const size_t n = send.size();
  std::vector<float> left(n, 0.0f), right(n, 0.0f);
  double toneL = 0, toneR = 0;  // one-pole low-pass in the feedback path
  for (size_t i = delayFrames; i < n; ++i) {
    toneL += 0.35 * (send[i - delayFrames] + feedback * right[i - delayFrames] - toneL);
    toneR += 0.35 * (feedback * left[i - delayFrames] - toneR);
    left[i] = static_cast<float>(toneL);
    right[i] = static_cast<float>(toneR);
  }
  for (size_t i = 0; i < n; ++i) {
    mix.channels[0][i] += left[i];
    mix.channels[1][i] += right[i];
  }
}

namespace {

class Comb {
 public:
  explicit Comb(size_t length) : buffer_(length, 0.0f) {}
  double process(double in, double feedback, double damping) {
    double out = buffer_[pos_];
    store_ = out * (1.0 - damping) + store_ * damping;
    buffer_[pos_] = static_cast<float>(in + store_ * feedback);
    pos_ = (pos_ + 1) % buffer_.size();
    return out;
  }

 private:
  std::vector<float> buffer_;
  size_t pos_ = 0;
  double store_ = 0;
};

class AllPass {
 public:
  explicit AllPass(size_t length) : buffer_(length, 0.0f) {}
  double process(double in) {
    double delayed = buffer_[pos_];
    buffer_[pos_] = static_cast<float>(in + delayed * 0.5);
    pos_ = (pos_ + 1) % buffer_.size();
    return delayed - in;
  }

 private:
  std::vector<float> buffer_;
  size_t pos_ = 0;
};

// Delay lengths (frames) with no common factors, so the echoes never line up
// into a metallic ring; the right side is a few frames longer for width.
constexpr std::array<size_t, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<size_t, 4> kAllPasses = {556, 441, 341, 225};
constexpr size_t kStereoSpread = 23;

double combFeedback(double size) { return 0.7 + 0.28 * size; }

// One side of the room: the wet sound of `send`, `gain` times, added to `out`.
void addRoomSide(std::vector<float>& out, const std::vector<float>& send, double size, double damping, size_t spread,
                 double gain) {
  const double feedback = combFeedback(size);
  const double damp = damping * 0.4;
  std::vector<Comb> combs;
  std::vector<AllPass> allPasses;
  for (size_t c : kCombs) combs.emplace_back(c + spread);
  for (size_t a : kAllPasses) allPasses.emplace_back(a + spread);
  for (size_t i = 0; i < send.size(); ++i) {
    double in = send[i] * 0.015, wet = 0;
    for (Comb& comb : combs) wet += comb.process(in, feedback, damp);
    for (AllPass& pass : allPasses) wet = pass.process(wet);
    out[i] += static_cast<float>(wet * gain);
  }
}

}  // namespace

void addReverb(Audio& mix, const std::vector<float>& send, double size, double damping) {
  for (size_t side = 0; side < 2; ++side)
    addRoomSide(mix.channels[side], send, size, damping, side * kStereoSpread, 1.0);
}

void addMonoReverb(std::vector<float>& out, double size, double damping, double mix) {
  const std::vector<float> dry = out;
  addRoomSide(out, dry, size, damping, 0, mix);
}

double reverbSeconds(double size) {
  // The longest comb sets the decay: it loses 20·log10(feedback) dB a pass.
  const double pass = double(kCombs.back()) / kSampleRate;
  return 3.0 * pass / -std::log10(combFeedback(size));
}

}  // namespace synth
