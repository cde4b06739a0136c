#include "render.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/content_error.h"
#include "engine/storage/atomic_file.h"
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
  // Replaced atomically, so a failed run never leaves a half-written file that
  // the build would take as up to date.
  const std::vector<uint8_t> wav = encodeWav(renderRecipe(recipePath, text.str()));
  if (!eng::writeFileAtomically(wavPath, std::string_view(reinterpret_cast<const char*>(wav.data()), wav.size())))
    throw std::runtime_error(wavPath + ": cannot write");
}

}  // namespace synth
