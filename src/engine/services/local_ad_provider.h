#pragma once
// The ad provider of desktop and headless runs. Normally no advert ever
// loads, so the game simply carries on. With simulateAds an interstitial
// loads after a set number of updates and "shows" at once: Shown, then
// Closed, inside show(). Frame-counted, so a seeded run is reproducible.
#include <map>

#include "engine/services/ad_provider.h"
#include "engine/services/services_settings.h"

namespace eng {

class LocalAdProvider : public AdProvider {
 public:
  explicit LocalAdProvider(const ServicesSettings& settings);

  void initialise(const std::string& appId, std::function<void()> onReady) override;
  AdHandle createInterstitial(const std::string& adUnitId) override;
  void load(AdHandle ad, const AdRequest& request) override;
  bool isLoaded(AdHandle ad) const override;
  bool show(AdHandle ad) override;
  void destroy(AdHandle ad) override;
  void setListener(AdListener listener) override { listener_ = std::move(listener); }
  void update() override;

  /// Interstitials shown so far (what a test or the console checks).
  int shownCount() const { return shown_; }

 private:
  enum class State { Empty, Loading, Loaded, Used };
  struct Interstitial {
    State state = State::Empty;
    int framesLeft = 0;
  };
  void notify(AdHandle ad, AdEvent event);

  bool simulate_;
  int loadFrames_;
  std::function<void()> onReady_;
  bool readyPending_ = false;
  std::map<std::uint32_t, Interstitial> ads_;
  std::uint32_t nextHandle_ = 1;
  AdListener listener_;
  int shown_ = 0;
};

}  // namespace eng
