// A sound recipe: the first byte picks an effect (.sfx) or a song (.song).
#include <string_view>

#include "engine/core/content_error.h"
#include "fuzz_target.h"
#include "sfx.h"
#include "song.h"

GRUBBLES_FUZZ_TARGET(sound_recipe) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    if (data[0] & 1) synth::parseSong("fuzzed.song", text);
    else synth::parseSfx("fuzzed.sfx", text);
  } catch (const eng::ContentError&) {
  }
  return 0;
}
