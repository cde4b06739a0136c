/*
 * Splits a UI call string into operation name and argument, settles the target and hands both to
 * runOperation.
 */
#include "engine/ui/ui_call.h"

#include "engine/core/log.h"
#include "engine/scene/entity.h"
#include "engine/scene/operation_call.h"

namespace eng {

void callOperation(const Entity& self, const EntityRef& target, const std::string& call, const std::string& value) {
  if (call.empty()) return;
  const Entity* t = target ? target.get() : &self;
  std::string name = call, argument = value;
  // Splits at the first parenthesis: "Door.open(3)" gives "Door.open" and substr(10, 1), which is
  // "3". Empty parentheses give an empty argument, not value.
  if (auto open = call.find('('); open != std::string::npos && call.back() == ')') {
    name = call.substr(0, open);
    argument = call.substr(open + 1, call.size() - open - 2);
  }
  if (!t) {
    logWarning(self.name() + ": cannot call \"" + call + "\": its target is gone");
    return;
  }
  if (!runOperation(*t, name, argument, self.name() + ": " + name))
    logWarning(self.name() + ": " + t->name() + " has no operation \"" + name + "\"");
}

}  // namespace eng
