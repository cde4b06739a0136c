#pragma once
// The HUD's heart row: one heart per normal heart, full or empty, and the
// armoured hearts of the vest to the right of them (an armoured heart is
// removed when it is lost). The player drives it through gainHp, reduceHp and
// createArmoredHeart.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

/// One heart of the row (on an entity with a UIImage).
class Heart : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Heart)
  /// Sprites of a full, an empty and an armoured heart.
  std::string heartFull = "heartFull";
  std::string heartEmpty = "heartEmpty";
  std::string healthArmored = "healthArmored";
  /// An armoured heart (from the vest).
  bool armoredHealth = false;
  bool empty = false;

  void setFullHeart();
  void setEmptyHeart();
  bool isHeartEmpty() const { return empty; }
  void onStart() override;

 private:
  void show(const std::string& sprite);
};

class HeartControllerScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(HeartControllerScript)
  /// Template of one heart.
  std::string heart = "HUDHeart";
  /// The hearts, left to right.
  std::vector<eng::EntityRef> heartList;

  /// Adds a heart at the right end of the row.
  void createHeart(bool armored);
  /// Fills up to n empty hearts, leftmost first (fewer when fewer are empty).
  void gainHp(int n);
  /// Empties up to n hearts, rightmost first; armoured ones go away.
  void reduceHp(int n);
  /// Adds n armoured hearts (none when n is not positive).
  void createArmoredHeart(int n);
  /// Restarts the beat of every full heart, so they beat in step.
  void resetAllHeartsAnim();
  int heartCount() const { return static_cast<int>(heartList.size()); }
  /// Full hearts now.
  int fullCount() const;

  void onCreate() override;
  void onStart() override;

 private:
  /// The row starts with the player's maxHp hearts; made on first need, so the
  /// player's restore of a continued run finds them whatever starts first.
  void ensureHearts();
  Heart* heartAt(int i) const;
  bool built_ = false;
};

/// Where heart `count` of the row stands (1 = the first), reference pixels.
inline float heartX(int count) { return 75.0f * static_cast<float>(count) - 20.0f; }
inline constexpr float kHeartY = -55.0f;

}  // namespace game
