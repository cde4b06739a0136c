#pragma once
// Full-screen interstitial adverts, as any ad network serves them: create one
// for an ad unit, load it with a request, ask whether it has loaded, show it
// once. Providers report through one listener during update(), which the
// engine calls once a frame, so a network's answers reach the game between
// frames like everything else. Phones plug a network in behind this; desktop
// and headless runs use LocalAdProvider.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class AdHandle : std::uint32_t { None = 0 };

enum class AdEvent {
  Loaded,  ///< isLoaded() now answers true.
  Shown,   ///< The advert covers the screen.
  Closed,  ///< The player closed it; the game carries on.
};

struct AdRequest {
  /// Devices that receive test adverts only (32 hexadecimal digits each).
  std::vector<std::string> testDevices;
};

using AdListener = std::function<void(AdHandle, AdEvent)>;

class AdProvider {
 public:
  virtual ~AdProvider() = default;

  /// Starts the network; onReady (may be empty) runs on a later update.
  virtual void initialise(const std::string& appId, std::function<void()> onReady) = 0;
  /// A new, unloaded interstitial of an ad unit.
  virtual AdHandle createInterstitial(const std::string& adUnitId) = 0;
  virtual void load(AdHandle ad, const AdRequest& request) = 0;
  virtual bool isLoaded(AdHandle ad) const = 0;
  /// Shows a loaded interstitial (each shows once); false, showing nothing, when it has not loaded.
  virtual bool show(AdHandle ad) = 0;
  /// Frees an interstitial; its handle means nothing afterwards.
  virtual void destroy(AdHandle ad) = 0;
  virtual void setListener(AdListener listener) = 0;
  /// Once a frame: delivers what the network finished since the last one.
  virtual void update() = 0;
};

}  // namespace eng
