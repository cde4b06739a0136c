#include "engine/core/event_bus.h"

#include <algorithm>

namespace eng {

void EventBus::Channel::compact() {
  std::erase_if(handlers, [](const std::unique_ptr<Handler>& h) { return !h->live; });
  hasDead = false;
}

const std::shared_ptr<EventBus::Channel>& EventBus::channel(std::type_index type) {
  std::shared_ptr<Channel>& ch = channels_[type];
  if (!ch) ch = std::make_shared<Channel>();
  return ch;
}

EventBus::Subscription& EventBus::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    release();
    channel_ = std::exchange(other.channel_, {});
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void EventBus::Subscription::release() {
  std::shared_ptr<Channel> ch = std::exchange(channel_, {}).lock();
  if (!ch) return;
  for (auto& h : ch->handlers) {
    if (h->id != id_) continue;
    h->live = false;
    // The handler may be running right now: during a dispatch it is only
    // marked, and the list is tidied when the dispatch ends.
    if (ch->dispatching > 0) {
      ch->hasDead = true;
    } else {
      ch->compact();
    }
    return;
  }
}

}  // namespace eng
