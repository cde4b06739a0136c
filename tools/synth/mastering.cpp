#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "oscillator.h"

namespace synth {

void foldTail(Audio& audio, size_t loopStart, size_t endFrames) {
  const size_t region = endFrames - loopStart;
  for (auto& ch : audio.channels) {
    for (size_t i = endFrames; i < ch.size(); ++i) ch[loopStart + (i - endFrames) % region] += ch[i];
    ch.resize(endFrames);
  }
}

void crossfadeLoop(Audio& audio, size_t loopFrames, size_t fadeFrames) {
  for (auto& ch : audio.channels) {
    ch.resize(std::max(ch.size(), loopFrames + fadeFrames), 0.0f);
    for (size_t i = 0; i < fadeFrames; ++i) {
      double w = std::sin(0.5 * std::numbers::pi * (i + 0.5) / fadeFrames);
      ch[i] = static_cast<float>(ch[i] * w + ch[loopFrames + i] * std::sqrt(1.0 - w * w));
    }
    ch.resize(loopFrames);
  }
}

namespace {

// Takes out any constant offset; `circular` treats the clip as a loop.
void removeDc(Audio& audio, bool circular) {
  const double r = 1.0 - 2.0 * std::numbers::pi * 12.0 / kSampleRate;
  for (auto& ch : audio.channels) {
    double x1 = 0, y1 = 0;
    if (circular) {  // a first pass settles the filter as if the loop had already played
      for (float x : ch) {
        y1 = x - x1 + r * y1;
        x1 = x;
      }
    }
    for (float& x : ch) {
      double y = x - x1 + r * y1;
      x1 = x;
      y1 = y;
      x = static_cast<float>(y);
    }
  }
}

// Gain per frame that keeps every channel under the ceiling, reached smoothly:
// the gain starts falling `look` frames before a peak and recovers slowly.
std::vector<double> limiterGain(const Audio& audio, double ceiling, bool circular) {
  const size_t n = audio.frames();
  const size_t look = 96;
  const auto index = [&](long i) -> long { return circular ? ((i % long(n)) + long(n)) % long(n) : i; };
  std::vector<double> need(n, 1.0);
  for (const auto& ch : audio.channels) {
    for (size_t i = 0; i < n; ++i) {
      double a = std::fabs(ch[i]);
      if (a > ceiling) need[i] = std::min(need[i], ceiling / a);
    }
  }
  const auto needAt = [&](long i) {
    long k = index(i);
    return k < 0 || k >= long(n) ? 1.0 : need[size_t(k)];
  };
  // Minimum over the next `look` frames (monotonic queue), over n + 2*look frames.
  const long from = -long(look), to = long(n + look);
  std::vector<double> ahead(size_t(to - from));
  std::deque<long> window;
  for (long i = to - 1 + long(look); i >= from; --i) {
    while (!window.empty() && needAt(window.back()) >= needAt(i)) window.pop_back();
    window.push_back(i);
    while (window.front() > i + long(look)) window.pop_front();
    if (i < to) ahead[size_t(i - from)] = needAt(window.front());
  }
  // Averaging over the same span turns the drop into a smooth ramp that is
  // still at or below what each peak needs.
  std::vector<double> gain(n);
  double sum = 0;
  for (long i = from; i < to; ++i) {
    sum += ahead[size_t(i - from)];
    if (i - long(look) >= from) sum -= ahead[size_t(i - long(look) - from)];
    if (i >= 0 && i < long(n)) gain[size_t(i)] = sum / double(look);
  }
  const double recover = 1.0 - std::exp(-1.0 / (0.08 * kSampleRate));
  double g = 1.0;
  for (int pass = circular ? 2 : 1; pass > 0; --pass) {
    for (size_t i = 0; i < n; ++i) {
      g = std::min(gain[i], g + (1.0 - g) * recover);
      if (pass == 1) gain[i] = g;
    }
  }
  return gain;
}

double peakOf(const Audio& audio) {
  double peak = 0;
  for (const auto& ch : audio.channels) {
    for (float x : ch) peak = std::max(peak, double(std::fabs(x)));
  }
  return peak;
}

void scale(Audio& audio, double factor) {
  for (auto& ch : audio.channels) {
    for (float& x : ch) x = static_cast<float>(x * factor);
  }
}

}  // namespace

void master(Audio& audio, double ceiling, double boost, bool circular) {
  removeDc(audio, circular);
  double peak = peakOf(audio);
  if (peak == 0) return;
  scale(audio, ceiling / peak * boost);
  if (boost <= 1.0) return;
  std::vector<double> gain = limiterGain(audio, ceiling, circular);
  for (auto& ch : audio.channels) {
    for (size_t i = 0; i < ch.size(); ++i) ch[i] = static_cast<float>(ch[i] * gain[i]);
  }
  if (!circular) return;
  // Squeezing lopsided peaks (a kick's first swing) leaves a small offset. In
  // a loop the mean is exactly that offset; taking it out can nudge a peak
  // back over, so level once more.
  for (auto& ch : audio.channels) {
    double sum = 0;
    for (float x : ch) sum += x;
    const float mean = static_cast<float>(sum / double(ch.size()));
    for (float& x : ch) x -= mean;
  }
  peak = peakOf(audio);
  if (peak > ceiling) scale(audio, ceiling / peak);
}

void fadeOut(Audio& audio, size_t frames) {
  for (auto& ch : audio.channels) {
    size_t count = std::min(frames, ch.size());
    for (size_t i = 0; i < count; ++i) ch[ch.size() - 1 - i] *= static_cast<float>(double(i) / count);
  }
}

}  // namespace synth
