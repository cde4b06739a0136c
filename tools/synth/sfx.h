#pragma once
// Sound effect recipes (.sfx): a few layers mixed into one mono clip.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "audio.h"
#include "layer.h"

namespace synth {

struct SfxRecipe {
  double length = 0;        // seconds; 0 = until the last layer falls silent
  uint64_t seed = 1;        // noise seed
  double peak = 0.891;      // linear level of the loudest sample (-1 dBFS)
  double boost = 1;         // linear push into the limiter; 1 = none
  double echoDelay = 0;     // seconds between echoes; 0 = no echo
  double echoFeedback = 0;  // level of each echo relative to the one before
  double echoMix = 0;       // level of the echoes against the dry sound
  double loopFade = 0;      // seconds of crossfade at the seam; 0 = plays once
  double roomSize = 0;      // 0..1, how long the room rings
  double roomDamping = 0;   // 0..1, how fast its highs die away
  double roomMix = 0;       // level of the room against the dry sound; 0 = no room
  std::vector<Layer> layers;
};

SfxRecipe parseSfx(const std::string& file, std::string_view text);
Audio renderSfx(const SfxRecipe& recipe);

}  // namespace synth
