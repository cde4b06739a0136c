#pragma once
// Turning a recipe file into a WAV file; the kind of recipe comes from its
// extension (.sfx or .song).
#include <string>
#include <string_view>

#include "audio.h"

namespace synth {

// Renders recipe text; `file` names it in messages and picks the kind.
Audio renderRecipe(const std::string& file, std::string_view text);

// Reads `recipePath` and writes the rendered clip to `wavPath`.
void renderFile(const std::string& recipePath, const std::string& wavPath);

}  // namespace synth
