#pragma once
// Rendered sound: one sample array per channel, 44100 frames a second.
#include <cstddef>
#include <vector>

namespace synth {

struct Audio {
  std::vector<std::vector<float>> channels;  // planar samples, full scale = 1
  // Frame a looping play goes back to; the frames before it are an intro
  // that plays once. 0 = the whole clip loops.
  size_t loopStart = 0;

  size_t frames() const { return channels.empty() ? 0 : channels[0].size(); }
};

}  // namespace synth
