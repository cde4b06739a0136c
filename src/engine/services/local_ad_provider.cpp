/*
 * Keeps interstitials in a map keyed by handle number and moves each one way through Empty,
 * Loading, Loaded and Used. With simulation on, load() starts a countdown, update() runs it down
 * and reports Loaded, and show() spends the advert. Events go to the one listener set at that
 * moment and are dropped if there is none.
 */
#include "engine/services/local_ad_provider.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

// A count below 1 is raised to 1 because update() decrements before it tests for zero: from 0 the
// count would go to -1 and miss it.
LocalAdProvider::LocalAdProvider(const ServicesSettings& settings)
    : simulate_(settings.simulateAds), loadFrames_(std::max(settings.simulatedAdLoadFrames, 1)) {}

void LocalAdProvider::initialise(const std::string& appId, std::function<void()> onReady) {
  if (appId.empty()) logWarning("ads: initialised without an application id");
  onReady_ = std::move(onReady);
  readyPending_ = true;
}

AdHandle LocalAdProvider::createInterstitial(const std::string& adUnitId) {
  if (adUnitId.empty()) {
    logWarning("ads: an interstitial needs an ad unit id");
    return AdHandle::None;
  }
  std::uint32_t id = nextHandle_++;
  ads_[id] = {};
  return AdHandle(id);
}

void LocalAdProvider::load(AdHandle ad, const AdRequest&) {
  auto it = ads_.find(std::uint32_t(ad));
  // Without simulation there is never an advert to fetch: the request stays unanswered, as with no network.
  if (it == ads_.end() || !simulate_ || it->second.state != State::Empty) return;
  it->second = {State::Loading, loadFrames_};
}

bool LocalAdProvider::isLoaded(AdHandle ad) const {
  auto it = ads_.find(std::uint32_t(ad));
  return it != ads_.end() && it->second.state == State::Loaded;
}

bool LocalAdProvider::show(AdHandle ad) {
  auto it = ads_.find(std::uint32_t(ad));
  if (it == ads_.end() || it->second.state != State::Loaded) return false;
  // Marked as used before the listener runs, so a nested show() of this handle returns false. The
  // iterator is not touched again, so the listener may destroy the advert.
  it->second.state = State::Used;
  ++shown_;
  notify(ad, AdEvent::Shown);
  notify(ad, AdEvent::Closed);
  return true;
}

void LocalAdProvider::destroy(AdHandle ad) { ads_.erase(std::uint32_t(ad)); }

void LocalAdProvider::update() {
  if (readyPending_) {
    readyPending_ = false;
    if (auto ready = std::move(onReady_)) ready();
  }
  std::vector<AdHandle> loaded;
  for (auto& [id, ad] : ads_)
    if (ad.state == State::Loading && --ad.framesLeft == 0) {
      ad.state = State::Loaded;
      loaded.push_back(AdHandle(id));
    }
  // Told after the walk: a listener may create or destroy interstitials.
  for (AdHandle ad : loaded) notify(ad, AdEvent::Loaded);
}

void LocalAdProvider::notify(AdHandle ad, AdEvent event) {
  if (listener_) listener_(ad, event);
}

}  // namespace eng
