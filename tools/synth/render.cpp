#include "render.h"

#include <fstream>
#include <sstream>

#include "engine/core/content_error.h"
#include "sfx.h"
#include "song.h"
#include "wav.h"

namespace synth {

Audio renderRecipe(const std::string& file, std::string_view text) {
  if (file.ends_with(".sfx")) return renderSfx(parseSfx(file, text));
  if (file.ends_with(".song")) return renderSong(parseSong(file, text));
  throw eng::ContentError(file, "a recipe is a .sfx or a .song file");
}

void renderFile(const std::string& recipePath, const std::string& wavPath) {
  std::ifstream in(recipePath, std::ios::binary);
  if (!in) throw eng::ContentError(recipePath, "cannot open the recipe");
  std::ostringstream text;
  text << in.rdbuf();
  writeFileAtomically(wavPath, encodeWav(renderRecipe(recipePath, text.str())));
}

}  // namespace synth
