/*
 * Holds one scale per key and sends the smallest to the engine's clock after a request, a clear or
 * a release that removed something. The scale is worked out afresh from the list each time, so
 * requests may end in any order.
 */
#include "game/frontend/overlays/time_scale_arbiter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time_service.h"

namespace game {

void TimeScaleArbiter::request(std::string_view key, float scale) {
  // A broken effect must not freeze the game for good, nor run it backwards.
  if (std::isnan(scale)) scale = 1;
  scale = std::max(scale, 0.0f);
  auto it = std::find_if(requests_.begin(), requests_.end(), [&](const auto& r) { return r.first == key; });
  if (it != requests_.end()) it->second = scale;
  else requests_.emplace_back(std::string(key), scale);
  apply();
}

void TimeScaleArbiter::release(std::string_view key) {
  const auto gone = std::erase_if(requests_, [&](const auto& r) { return r.first == key; });
  if (gone) apply();
}

float TimeScaleArbiter::requested(std::string_view key) const {
  for (const auto& [name, scale] : requests_)
    if (name == key) return scale;
  // Stored scales are never below 0, so -1 cannot be mistaken for a request.
  return -1;
}

void TimeScaleArbiter::clear() {
  requests_.clear();
  apply();
}

float TimeScaleArbiter::scale() const {
  float s = 1;
  bool any = false;
  for (const auto& r : requests_) {
    // The first request replaces the default: 2 alone gives 2, and 2 with 0.25 gives 0.25.
    s = any ? std::min(s, r.second) : r.second;
    any = true;
  }
  return s;
}

void TimeScaleArbiter::apply() const {
  if (eng::Service<eng::Time>::exists()) eng::time().setTimeScale(scale());
}

TimeScaleArbiter& timeScales() {
  static TimeScaleArbiter arbiter;
  return arbiter;
}

}  // namespace game
