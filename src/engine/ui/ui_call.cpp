#include "engine/ui/ui_call.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity.h"

namespace eng {

void callOperation(const Entity& self, const EntityRef& target, const std::string& call, const std::string& value) {
  if (call.empty()) return;
  const Entity* t = target ? target.get() : &self;
  std::string name = call, argument = value;
  if (auto open = call.find('('); open != std::string::npos && call.back() == ')') {
    name = call.substr(0, open);
    argument = call.substr(open + 1, call.size() - open - 2);
  }
  auto dot = name.find('.');
  if (!t || dot == std::string::npos) {
    logWarning(self.name() + ": cannot call \"" + call + "\"");
    return;
  }
  Component* c = t->getByClass(name.substr(0, dot));
  const OperationInfo* op = c ? c->componentClass().findOperation(name.substr(dot + 1)) : nullptr;
  if (!op) {
    logWarning(self.name() + ": " + t->name() + " has no operation \"" + name + "\"");
    return;
  }
  std::vector<std::string> args;
  if (op->arity == 1) args.push_back(argument);
  try {
    op->invoke(*c, args);
  } catch (const std::runtime_error& e) {
    logWarning(self.name() + ": " + name + ": " + e.what());
  }
}

}  // namespace eng
