#include "test_overlay.h"

#include "engine/scene/entity.h"
#include "engine/scene/world_service.h"

namespace game::testing {

void TestOverlay::describe(eng::ClassBuilder& c) { (void)c; }
GRUBBLES_COMPONENT(TestOverlay)

TestOverlay* openTestOverlay(const char* name, float scale, bool closeOnPause) {
  eng::Entity* e = eng::world().create(name);
  auto* overlay = e->add<TestOverlay>();
  overlay->scale = scale;
  overlay->closeOnPause = closeOnPause;
  // It asked for the default scale as it opened; tell the stack what it wants now.
  overlays().refreshTimeScale();
  return overlay;
}

}  // namespace game::testing
