#include "engine/app/engine.h"
#include "engine/core/math.h"
// Grubbles
