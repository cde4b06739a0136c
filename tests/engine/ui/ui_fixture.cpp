/*
 * Registers Probe's operations under the names that the tests' buttons, toggles, sliders and
 * pointer events call.
 */
#include "ui_fixture.h"

namespace ui_test {

void Probe::describe(eng::ClassBuilder& c) {
  c.operation("clicked", &Probe::clicked)
      .operation("setFlag", &Probe::setFlag)
      .operation("setLevel", &Probe::setLevel)
      .operation("record", &Probe::record);
}
GRUBBLES_COMPONENT(Probe)

}  // namespace ui_test
