#pragma once
// The HUD's points and scrap counters: labels that show the player's points
// ("1250") and scrap ("x40") every frame. A refused purchase
// ("PointsCheckFailed") flashes the counter red and shakes it sideways.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace game {

class PlayerScript;

/// What both counters share: the label, the player and the refusal shake.
/// Not a component of its own; each counter declares these fields too.
class HudCounter : public eng::Component {
 public:
  /// Real seconds a refusal shows.
  float refusalLength = 0.4f;

  /// A purchase was refused: flash and shake.
  void PointsCheckFailed();
  bool refusing() const { return refusalLeft_ > 0; }

  void onStart() override;
  void onFrame() override;

 protected:
  /// The counter's text for the player's counts now.
  virtual std::string textFor(const PlayerScript& player) const = 0;
  template <class T>
  static void describeCounter(eng::ClassBuilder& c) {
    c.field("refusalLength", &T::refusalLength).operation("PointsCheckFailed", &T::PointsCheckFailed);
  }

 private:
  PlayerScript* player_ = nullptr;
  eng::Color color_;
  eng::Vec2 home_;
  float refusalLeft_ = 0;  ///< Real seconds of refusal still to show.
};

class PointsTextScript : public HudCounter {
  GRUBBLES_COMPONENT_BODY(PointsTextScript)
 protected:
  std::string textFor(const PlayerScript& player) const override;
};

class ScrapMetalCounter : public HudCounter {
  GRUBBLES_COMPONENT_BODY(ScrapMetalCounter)
 protected:
  std::string textFor(const PlayerScript& player) const override;
};

}  // namespace game
