#pragma once
// The identifiers the advert and app-service providers use, and the privacy
// page's address, read from assets/services.json. The build's own file holds
// test identifiers; a release swaps in the real ones without touching code.
#include <filesystem>
#include <string>

namespace eng {

struct ServicesSettings {
  /// Application identifier the ad provider is initialised with.
  std::string appId = "test-app-id-grubbles";
  /// Ad unit of the interstitial after a game over.
  std::string gameOverAdUnit = "test-ad-unit-game-over";
  /// Ad unit of the interstitial between rounds.
  std::string midRoundAdUnit = "test-ad-unit-mid-round";
  /// Test device (32 hexadecimal digits) added to every ad request.
  std::string testDeviceId = "00000000000000000000000000000000";
  /// Web page opened by the privacy-policy notice.
  std::string privacyPolicyUrl = "https://example.com/grubbles/privacy";
  /// Desktop and headless runs only: interstitials load and show as if served.
  bool simulateAds = false;
  /// Frames (updates) a simulated interstitial takes to load; at least 1.
  int simulatedAdLoadFrames = 60;
  /// Status the local dependency check answers with (0 = available).
  int simulatedDependencyStatus = 0;

  /// Reads the file; a missing file gives the defaults and one warning, a
  /// malformed one throws ContentError naming the file and the key.
  static ServicesSettings load(const std::filesystem::path& file);
};

}  // namespace eng
