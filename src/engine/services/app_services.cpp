#include "engine/services/app_services.h"

namespace eng {

void LocalAppServices::checkDependencies(DependencyCallback done) { pending_.push_back({std::move(done), false}); }

// A request answers on the second update after it: the first may come later
// in the same frame as the request, the second is always a later frame.
void LocalAppServices::update() {
  std::vector<DependencyCallback> answers;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due) {
      answers.push_back(std::move(it->done));
      it = pending_.erase(it);
    } else {
      it->due = true;
      ++it;
    }
  }
  // Answered after the walk: a callback may start another check.
  for (auto& done : answers)
    if (done) done(status_);
}

}  // namespace eng
