#pragma once
// The running game's two seeded random streams.
#include "engine/core/random.h"
#include "engine/core/service.h"

namespace eng {

/// Names the presentation stream's slot.
struct PresentationStream;

/// Gameplay: every draw that can change what happens in play.
inline Random& random() { return Service<Random>::get(); }
/// Presentation: draws that only change how play looks or sounds (particles,
/// screen shake, sound variation), so they never shift a gameplay draw.
inline Random& presentationRandom() { return Service<Random, PresentationStream>::get(); }

}  // namespace eng
