// The local ad provider: no adverts unless simulated; simulated ones load
// after their frames, show once and report Shown then Closed.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/services/local_ad_provider.h"

namespace {

using Events = std::vector<std::pair<eng::AdHandle, eng::AdEvent>>;

// Settings with simulated adverts on; frames is the number of update() calls a load takes.
eng::ServicesSettings simulated(int frames) {
  eng::ServicesSettings s;
  s.simulateAds = true;
  s.simulatedAdLoadFrames = frames;
  return s;
}

TEST(LocalAdProvider, SimulatedInterstitialLoadsAfterItsFramesAndShowsOnce) {
  eng::LocalAdProvider ads(simulated(3));
  Events events;
  ads.setListener([&](eng::AdHandle h, eng::AdEvent e) { events.emplace_back(h, e); });
  int ready = 0;
  ads.initialise("test-app", [&] { ++ready; });
  eng::AdHandle ad = ads.createInterstitial("unit");
  ads.load(ad, {{"0123456789ABCDEF0123456789ABCDEF"}});
  EXPECT_FALSE(ads.show(ad)) << "still loading: nothing shows";
  // With three load frames, the advert is still loading after two updates and loaded on the third.
  ads.update();
  ads.update();
  EXPECT_FALSE(ads.isLoaded(ad));
  EXPECT_TRUE(events.empty());
  ads.update();
  EXPECT_TRUE(ads.isLoaded(ad));
  EXPECT_EQ(events, (Events{{ad, eng::AdEvent::Loaded}}));
  EXPECT_EQ(ready, 1) << "initialisation reports once";

  events.clear();
  EXPECT_TRUE(ads.show(ad));
  // Both events arrive within show() itself, without an update in between.
  EXPECT_EQ(events, (Events{{ad, eng::AdEvent::Shown}, {ad, eng::AdEvent::Closed}}));
  EXPECT_FALSE(ads.show(ad)) << "an interstitial shows once";
  EXPECT_FALSE(ads.isLoaded(ad));
  // More updates than a load takes, to show that a used advert does not load again by itself and
  // that the ready callback is not repeated.
  for (int i = 0; i < 5; ++i) ads.update();
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(ads.shownCount(), 1);
}

TEST(LocalAdProvider, GameOverWhileLoadingShowsNothingAndAFreshRequestLoads) {
  // What the advert manager does: show if loaded, then replace with a new request.
  eng::LocalAdProvider ads(simulated(2));
  int closed = 0;
  ads.setListener([&](eng::AdHandle, eng::AdEvent e) { closed += e == eng::AdEvent::Closed; });
  eng::AdHandle first = ads.createInterstitial("game-over");
  ads.load(first, {});
  // One of the two load frames has passed, so the show that follows is refused and adds no Closed
  // event.
  ads.update();
  EXPECT_FALSE(ads.show(first));
  ads.destroy(first);
  eng::AdHandle second = ads.createInterstitial("game-over");
  // The handle must be new, or code still holding the old one would reach the new advert.
  EXPECT_NE(second, first);
  ads.load(second, {});
  // This would have been the first advert's second frame. It stays unloaded because it was
  // destroyed, and the second advert has had only one frame of its own.
  ads.update();
  EXPECT_FALSE(ads.isLoaded(first)) << "a destroyed handle means nothing";
  EXPECT_FALSE(ads.isLoaded(second));
  ads.update();
  EXPECT_TRUE(ads.show(second));
  // Only the second show counts: the refused one reported nothing.
  EXPECT_EQ(closed, 1);
}

TEST(LocalAdProvider, WithoutSimulationNothingEverLoads) {
  // Default settings leave simulation off.
  eng::LocalAdProvider ads{eng::ServicesSettings{}};
  int calls = 0;
  ads.setListener([&](eng::AdHandle, eng::AdEvent) { ++calls; });
  eng::AdHandle ad = ads.createInterstitial("unit");
  ads.load(ad, {});
  for (int i = 0; i < 1000; ++i) ads.update();
  EXPECT_FALSE(ads.isLoaded(ad));
  EXPECT_FALSE(ads.show(ad));
  // Not even a failure is reported, so a caller must not wait for an event after load().
  EXPECT_EQ(calls, 0);
}

}  // namespace
