// The player's stored rebinding and stick layout (two preferences), read and
// put to use: every rebind from what was read, and the sticks laid out.
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "fuzz_target.h"

GRUBBLES_FUZZ_TARGET(stored_controls) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  eng::Input input;
  eng::BindingOverrides overrides = eng::BindingOverrides::parse(text, input.defaultBindings(), problems);
  input.setBindingOverrides(overrides);
  for (const auto& [slot, names] : std::vector(overrides.slots.begin(), overrides.slots.end()))
    for (const std::string& name : names) overrides.rebind(input.defaultBindings(), slot, name);
  input.setBindingOverrides(overrides);
  input.setKey("w", true);
  input.axis("Vertical");
  input.setTouchStickLayout(eng::TouchStickLayout::parse(text, problems));
  input.layoutJoysticks(800, 600);
  input.touchDown(1, {100, 500});
  return 0;
}
