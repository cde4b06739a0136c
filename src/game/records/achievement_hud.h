#pragma once
// The unlock banner: "Achievement unlocked: " and the pop-up title, with its
// sound and the player's confetti. It fades in, stays, fades out on real time
// (so a pause or the hourglass does not hold it) and then hides itself; a
// second unlock while it shows replaces the title and starts it over.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class AchievementHUD : public eng::Component {
  GRUBBLES_COMPONENT_BODY(AchievementHUD)
  /// The label (a UIText) that shows the title.
  eng::EntityRef txtName;
  /// The player whose confetti plays; found by tag when unset.
  eng::EntityRef playerScript;
  /// How long the banner shows, fades included (seconds of real time).
  float showTime = 4.0f;
  /// Length of the fade in and of the fade out (seconds of real time).
  float fadeTime = 0.35f;

  /// Shows the banner with "Achievement unlocked: " and `achievementName`.
  void setText(const std::string& achievementName);
  /// Hides the banner.
  void disableObject();
  /// Whether the banner is showing.
  bool showing() const { return shownAt_ >= 0; }

  void onCreate() override;
  void onFrame() override;

 private:
  void setAlpha(float alpha);
  /// Real-clock time the banner was last shown; negative while hidden.
  double shownAt_ = -1;
};

}  // namespace game
