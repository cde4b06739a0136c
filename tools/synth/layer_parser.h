#pragma once
// The recipe lines that describe a layer; shared by effects and instruments.
#include "layer.h"
#include "recipe_reader.h"

namespace synth {

// Reads "layer <sine|square|saw|triangle|noise>".
Layer readLayerStart(const Line& line);

// Applies one layer line such as "env attack 0.01 release 0.2" to `layer`;
// false if the keyword is not a layer keyword.
bool readLayerLine(Layer& layer, const Line& line);

}  // namespace synth
