/*
 * Finds the component that answers a named call and invokes the operation through its class's
 * table, dropping the result.
 */
#include "engine/scene/operation_call.h"

#include <stdexcept>
#include <vector>

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity.h"

namespace eng {

bool runOperation(const Entity& entity, const std::string& call, const std::string& argument,
                  const std::string& context) {
  std::string cls, name = call;
  // "Door.open" splits at the first dot into class "Door" and operation "open".
  if (auto dot = call.find('.'); dot != std::string::npos) {
    cls = call.substr(0, dot);
    name = call.substr(dot + 1);
  }
  for (const auto& c : entity.components()) {
    if (!c->enabled() || (!cls.empty() && !c->componentClass().isA(cls))) continue;
    const OperationInfo* info = c->componentClass().findOperation(name);
    if (!info) continue;
    std::vector<std::string> args;
    if (info->arity == 1) args.push_back(argument);
    try {
      info->invoke(*c, args);
    } catch (const ContentError&) {
      throw;
    } catch (const std::runtime_error& e) {
      logWarning(context + ": " + e.what());
    }
    // Only the first match runs, and true means one was found, even if it failed with a warning.
    return true;
  }
  return false;
}

}  // namespace eng
