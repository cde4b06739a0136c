/*
 * Registers the dummies as engine components; TargetDummy alone exposes fields by name, alive and
 * init, while the others are read directly from C++.
 */
#include "weapon_fixtures.h"

namespace game::testing {

void TargetDummy::describe(eng::ClassBuilder& c) {
  c.field("alive", &TargetDummy::alive).field("init", &TargetDummy::init);
}
GRUBBLES_COMPONENT(TargetDummy)
void SleeperDummy::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(SleeperDummy)
void RobotDummy::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(RobotDummy)
void WallDummy::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(WallDummy)

}  // namespace game::testing
