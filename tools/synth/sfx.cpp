/*
 * Reads a sound effect recipe and renders it to one mono channel. parseSfx offers each line to the
 * effect-wide settings first and then to the layer opened last, and checks the whole once all
 * lines are in. renderSfx works out the clip's length, renders the layers into one buffer, then
 * adds echo and room before the seam, mastering and end fade. The order matters, since each stage
 * works on the sound the one before it left.
 */
#include "sfx.h"

#include <algorithm>
#include <cmath>

#include "effects.h"
#include "layer_parser.h"
#include "mastering.h"
#include "recipe_reader.h"

namespace synth {
namespace {

// Effects end with a few milliseconds of fade so a cut-off tail never clicks.
constexpr double kEndFade = 0.004;

// False means only that the keyword is not an effect setting, so the caller can try it on a layer;
// a bad value throws instead.
bool readSfxLine(SfxRecipe& recipe, const Line& line) {
  const std::string& key = line.words[0];
  Cursor in(line);
  if (key == "length") {
    recipe.length = in.number("length", 0.01, 60);
  } else if (key == "seed") {
    recipe.seed = static_cast<uint64_t>(in.integer("seed", 0, 1 << 30));
  } else if (key == "peak") {
    recipe.peak = in.decibels("peak", -40, -1);
  } else if (key == "boost") {
    recipe.boost = in.decibels("boost", 0, 24);
  } else if (key == "echo") {
    recipe.echoDelay = in.number("echo delay", 0.005, 2);
    recipe.echoFeedback = in.number("echo feedback", 0, 0.95);
    recipe.echoMix = in.number("echo mix", 0, 2);
  } else if (key == "room") {
    recipe.roomSize = in.number("room size", 0, 1);
    recipe.roomDamping = in.number("room damping", 0, 1);
    recipe.roomMix = in.number("room mix", 0, 4);
  } else if (key == "loop") {
    recipe.loopFade = in.number("loop crossfade", 0.005, 2);
  } else {
    return false;
  }
  in.expectEnd();
  return true;
}

void addEcho(std::vector<float>& out, const SfxRecipe& recipe) {
  const size_t delay = static_cast<size_t>(std::llround(recipe.echoDelay * kSampleRate));
  std::vector<float> wet(out.size(), 0.0f);
  for (size_t i = delay; i < out.size(); ++i) {
    // Each echo is the dry sound one delay back plus the previous echo, turned down. With feedback
    // 0.5 a click of 1 comes back as 1, 0.5, 0.25. The mix is applied afterwards, so it does not
    // alter the decay.
    wet[i] = static_cast<float>(out[i - delay] + recipe.echoFeedback * wet[i - delay]);
  }
  for (size_t i = 0; i < out.size(); ++i) out[i] += static_cast<float>(wet[i] * recipe.echoMix);
}

}  // namespace

SfxRecipe parseSfx(const std::string& file, std::string_view text) {
  SfxRecipe recipe;
  const std::vector<Line> lines = splitRecipe(file, text);
  const Line* loopLine = nullptr;
  for (const Line& line : lines) {
    if (line.words[0] == "layer") {
      recipe.layers.push_back(readLayerStart(line));
    } else if (readSfxLine(recipe, line)) {
      if (line.words[0] == "loop") loopLine = &line;
    } else if (recipe.layers.empty()) {
      fail(line, "unknown keyword '" + line.words[0] + "' (a layer keyword needs a 'layer' line first)");
    } else if (!readLayerLine(recipe.layers.back(), line)) {
      fail(line, "unknown keyword '" + line.words[0] + "'");
    }
  }
  if (recipe.layers.empty()) throw RecipeError(file, 1, "an effect needs at least one 'layer'");
  for (const Layer& layer : recipe.layers) {
    if (!layer.pitch && layer.wave != Wave::Noise) {
      throw RecipeError(file, layer.line, "this layer needs a 'pitch'");
    }
  }
  // Without a `length` this fails too, as 0 is below twice any crossfade the parser accepts.
  if (loopLine && recipe.loopFade * 2 > recipe.length) {
    fail(*loopLine, "a loop needs a 'length' of at least twice its crossfade");
  }
  return recipe;
}

Audio renderSfx(const SfxRecipe& recipe) {
  double end = 0;
  for (const Layer& layer : recipe.layers) end = std::max(end, layerEnd(layer, Trigger{}));
  if (recipe.echoDelay > 0 && recipe.echoMix > 0) {
    // Let the echoes ring until they are 40 dB down.
    double repeats = recipe.echoFeedback > 0 ? std::ceil(std::log(0.01) / std::log(recipe.echoFeedback)) : 1;
    // Feedback 0.5 gives 7 repeats, so a 0.3 s delay adds 2.1 s. Feedback 0.95 would need 90 and
    // is capped at 40.
    end += recipe.echoDelay * std::min(repeats, 40.0);
  }
  // The room rings on until it is 60 dB down, at most three seconds more.
  if (recipe.roomMix > 0) end += std::min(reverbSeconds(recipe.roomSize), 3.0);
  const size_t frames = static_cast<size_t>(std::llround((recipe.length > 0 ? recipe.length : end) * kSampleRate));
  const size_t fade = static_cast<size_t>(std::llround(recipe.loopFade * kSampleRate));
  Audio audio;
  // A loop renders `fade` extra frames, which crossfadeLoop blends into the start and cuts off.
  audio.channels.emplace_back(frames + fade, 0.0f);
  std::vector<float>& mono = audio.channels[0];
  for (size_t i = 0; i < recipe.layers.size(); ++i) {
    // The index goes into the seed, so reordering layers changes their noise.
    renderLayer(recipe.layers[i], Trigger{0, -1, 1, mixSeed(recipe.seed, i)}, mono, 0);
  }
  if (recipe.echoDelay > 0 && recipe.echoMix > 0) addEcho(mono, recipe);
  if (recipe.roomMix > 0) addMonoReverb(mono, recipe.roomSize, recipe.roomDamping, recipe.roomMix);
  const bool loop = recipe.loopFade > 0;
  if (loop) crossfadeLoop(audio, frames, fade);
  master(audio, recipe.peak, recipe.boost, loop);
  // The fade comes last, so that removing DC cannot lift the silent end again. A loop gets none,
  // as it would dip at the seam.
  if (!loop) fadeOut(audio, static_cast<size_t>(kEndFade * kSampleRate));
  return audio;
}

}  // namespace synth
