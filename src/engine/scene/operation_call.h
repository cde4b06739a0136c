#pragma once
// Named operations run from data: animation events, conversation events and
// UI controls all name them the same way.
#include <string>

namespace eng {

class Entity;

// Runs "Class.operation" on the entity's first enabled component of that class
// (or a subclass) that has the operation, or a bare "operation" on the first
// enabled component that has it; an operation taking one value gets
// `argument`. Returns false when no component answers. A failing operation is
// logged as a warning headed `context`; broken content (ContentError) still
// propagates, as it does everywhere else.
bool runOperation(const Entity& entity, const std::string& call, const std::string& argument,
                  const std::string& context);

}  // namespace eng
