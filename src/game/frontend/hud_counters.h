#pragma once
// The HUD's points and scrap counters: labels that show the player's points
// ("1250") and scrap ("x40") every frame. On a refused purchase the player
// fires "PointsCheckFailed" on the counter's animator, when it has one.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace game {

class PlayerScript;

class PointsTextScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(PointsTextScript)
  void onStart() override;
  void onFrame() override;

 private:
  PlayerScript* player_ = nullptr;
};

class ScrapMetalCounter : public eng::Component {
  GRUBBLES_COMPONENT_BODY(ScrapMetalCounter)
  void onStart() override;
  void onFrame() override;

 private:
  PlayerScript* player_ = nullptr;
};

}  // namespace game
