#pragma once
// A typed event channel: subsystems publish plain structs ("an enemy was hit",
// "an achievement was earned") and whoever cares subscribes to that type, so
// the publisher never needs to know its listeners.
//
// A subscription is an object owned by the subscriber: when it goes (with its
// component, say) the handler goes with it. Handlers may subscribe, unsubscribe
// (themselves or others) and publish during a dispatch: a handler released
// mid-dispatch is not called again, and one added mid-dispatch hears only
// later events. Dispatch walks a flat list per type; nothing is allocated per
// publish.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

class EventBus {
  struct Handler {
    std::uint64_t id = 0;
    bool live = true;
    std::function<void(const void*)> call;
  };
  struct Channel {
    // Handlers live behind pointers so a subscribe during dispatch (which may
    // grow the list) never moves the handler that is running.
    std::vector<std::unique_ptr<Handler>> handlers;
    int dispatching = 0;  ///< Nesting depth of publishes on this channel.
    bool hasDead = false;
    void compact();
  };

 public:
  /// Keeps one handler subscribed while it lives; move-only.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { release(); }
    /// Unsubscribes now (idempotent).
    void release();
    /// Holds a handler of a bus that is still there.
    bool active() const { return !channel_.expired(); }

   private:
    friend class EventBus;
    Subscription(std::weak_ptr<Channel> channel, std::uint64_t id) : channel_(std::move(channel)), id_(id) {}
    // Weak, so a subscription that outlives its bus releases nothing.
    std::weak_ptr<Channel> channel_;
    std::uint64_t id_ = 0;
  };

  EventBus() = default;
  EventBus(const EventBus&) = delete;
  EventBus& operator=(const EventBus&) = delete;

  /// Calls `handler(const E&)` for every later publish of an E.
  template <class E, class F>
  [[nodiscard]] Subscription subscribe(F&& handler) {
    const std::shared_ptr<Channel>& ch = channel(typeid(E));
    auto h = std::make_unique<Handler>();
    h->id = ++nextId_;
    h->call = [fn = std::forward<F>(handler)](const void* event) { fn(*static_cast<const E*>(event)); };
    ch->handlers.push_back(std::move(h));
    return Subscription(ch, nextId_);
  }

  /// Hands `event` to every live subscriber of its type, in subscription order.
  template <class E>
  void publish(const E& event) {
    auto it = channels_.find(typeid(E));
    if (it == channels_.end()) return;
    Channel& ch = *it->second;
    ++ch.dispatching;
    // Only the handlers there when the dispatch began; later ones wait for the next event.
    const std::size_t n = ch.handlers.size();
    for (std::size_t i = 0; i < n; ++i) {
      Handler& h = *ch.handlers[i];
      if (h.live) h.call(&event);
    }
    if (--ch.dispatching == 0 && ch.hasDead) ch.compact();
  }

  /// Live subscribers of E.
  template <class E>
  std::size_t subscriberCount() const {
    auto it = channels_.find(typeid(E));
    if (it == channels_.end()) return 0;
    std::size_t n = 0;
    for (const auto& h : it->second->handlers) n += h->live ? 1 : 0;
    return n;
  }

 private:
  const std::shared_ptr<Channel>& channel(std::type_index type);

  std::unordered_map<std::type_index, std::shared_ptr<Channel>> channels_;
  std::uint64_t nextId_ = 0;
};

}  // namespace eng
