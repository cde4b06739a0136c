#include "engine/physics/bad_body.h"
#include "game/common/names.h"
