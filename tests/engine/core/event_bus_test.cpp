// The typed event channel: delivery by type, and a subscriber list that stays
// sound while handlers come and go during a dispatch.
#include "engine/core/event_bus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Ping {
  int n = 0;
};
struct Pong {
  std::string text;
};

TEST(EventBusTest, DeliversByTypeInSubscriptionOrderUntilReleased) {
  eng::EventBus bus;
  std::vector<std::string> log;
  auto a = bus.subscribe<Ping>([&](const Ping& p) { log.push_back("a" + std::to_string(p.n)); });
  auto b = bus.subscribe<Ping>([&](const Ping& p) { log.push_back("b" + std::to_string(p.n)); });
  auto c = bus.subscribe<Pong>([&](const Pong& p) { log.push_back(p.text); });
  bus.publish(Ping{1});
  bus.publish(Pong{"pong"});
  {
    auto moved = std::move(a);  // a moved subscription keeps the handler
    bus.publish(Ping{2});
  }  // ...and releases it when it goes
  bus.publish(Ping{3});
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "pong", "a2", "b2", "b3"}));
  EXPECT_EQ(bus.subscriberCount<Ping>(), 1u);
  bus.publish(Pong{});  // nobody for an unknown type is fine too
}

TEST(EventBusTest, HandlersMayComeAndGoDuringADispatch) {
  eng::EventBus bus;
  std::vector<std::string> log;
  eng::EventBus::Subscription first, second, third, late;
  first = bus.subscribe<Ping>([&](const Ping& p) {
    log.push_back("first");
    first.release();   // releases itself while running
    second.release();  // and a later handler, which must not run now
    if (p.n == 1) late = bus.subscribe<Ping>([&](const Ping&) { log.push_back("late"); });
  });
  second = bus.subscribe<Ping>([&](const Ping&) { log.push_back("second"); });
  third = bus.subscribe<Ping>([&](const Ping& p) {
    log.push_back("third" + std::to_string(p.n));
    if (p.n == 1) bus.publish(Ping{2});  // a publish inside a dispatch
  });
  bus.publish(Ping{1});
  // The nested publish already sees the late handler; the outer one does not.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third1", "third2", "late"}));
  log.clear();
  bus.publish(Ping{3});
  EXPECT_EQ(log, (std::vector<std::string>{"third3", "late"}));
  EXPECT_EQ(bus.subscriberCount<Ping>(), 2u);
}

TEST(EventBusTest, ASubscriptionMayOutliveItsBus) {
  eng::EventBus::Subscription sub;
  {
    eng::EventBus bus;
    sub = bus.subscribe<Ping>([](const Ping&) {});
    EXPECT_TRUE(sub.active());
  }
  EXPECT_FALSE(sub.active());
  sub.release();  // nothing left to release, and no harm done
}

}  // namespace
