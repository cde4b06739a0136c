/*
 * Turns inline JSON into a controller and fired events into a plain list of names, so tests can
 * compare them directly.
 */
#pragma once
// Inline animation documents for the tests.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"

namespace eng::test {

// The source name given here is the file that a ContentError reports.
inline std::shared_ptr<const AnimatorController> controllerFrom(const std::string& text) {
  return AnimatorController::fromJson(nlohmann::json::parse(text), "test.anim.json");
}

// Keeps firing order and repeats.
inline std::vector<std::string> operations(const std::vector<AnimationEventRef>& events) {
  std::vector<std::string> names;
  for (const AnimationEventRef& e : events) names.push_back(e.operation());
  return names;
}

}  // namespace eng::test
