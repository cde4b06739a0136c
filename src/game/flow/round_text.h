#pragma once
// The HUD's round pieces: the banner ("Round 7", yellow in a special round)
// whose animation swaps the number at the right moment, and the
// "Grubs left: " counter that pops when the count changes and fades in at a
// new round. Both hide in boss mode with the rest of the round flow.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace eng {
class SpriteAnimator;
class UIText;
}  // namespace eng

namespace game {

class RoundManager;

/// The banner's label: shows the old number, then the new one when the
/// animation says so; the first number a map gives it shows from the start.
class RoundTextScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(RoundTextScript)
  /// Entity whose animator runs the banner ("NextRound" trigger).
  eng::EntityRef roundTextParent;
  bool changingRoundAnim = false;
  /// The round shown once the animation swaps the number (0 until the round
  /// manager gives the first one).
  int round = 0;

  void updateRoundText(int r);
  void setProperRoundText();
};

/// On the animated banner: the animation event calls the forwarder.
class RoundTextMainScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(RoundTextMainScript)
  eng::EntityRef roundTextScript;
  void setProperRoundTextForwarder();
  void onStart() override;
};

/// "Grubs left: " and the Grubbles of the round still to kill.
class GrubsLeftText : public eng::Component {
  GRUBBLES_COMPONENT_BODY(GrubsLeftText)
  bool init = false;
  int grubCheckNumber = 0;
  int roundCheckNumber = 0;

  void onStart() override;
  void onFrame() override;

 private:
  eng::EntityRef roundManager_;
};

}  // namespace game
