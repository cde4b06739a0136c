#pragma once
// The experience bars. `XPBar` sits in a map's HUD and follows the player
// every frame: the fill, "xp/requirement", "Lvl N", and a glow (the
// animator's "Glow" trigger) whenever the experience changes; it hides at the
// top level. `MainMenu_XPBar` shows on the main menu what the player file
// holds, read once when the menu starts.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class PlayerScript;

/// Writes a bar: the fill `xp` / `requirement` (0 to 1; none without a
/// requirement), the text "xp/requirement" and the level "Lvl N".
void showExperience(const eng::EntityRef& fillObj, const eng::EntityRef& xpText, const eng::EntityRef& levelText,
                    int level, int xp, int requirement);

class XPBar : public eng::Component {
  GRUBBLES_COMPONENT_BODY(XPBar)
  /// The entity with the fill's UIImage.
  eng::EntityRef xpBarFillObj;
  /// The whole bar, switched off at the top level.
  eng::EntityRef xpBar;
  /// UIText labels: "xp/requirement" and "Lvl N".
  eng::EntityRef xpText, txtPlayerLevel;
  /// The experience shown last frame; a change glows.
  int oldPlayerXP = 0;

  void onStart() override;
  void onFrame() override;

 private:
  PlayerScript* player_ = nullptr;
};

class MainMenu_XPBar : public eng::Component {
  GRUBBLES_COMPONENT_BODY(MainMenu_XPBar)
  /// The entity with the fill's UIImage.
  eng::EntityRef xpBarFillObj;
  /// The whole bar (it stays shown at the top level).
  eng::EntityRef xpBar;
  /// UIText labels: "xp/need" and "Lvl N".
  eng::EntityRef xpText, txtPlayerLevel;
  /// The experience read from the player file.
  int oldPlayerXP = 0;
  /// Experience per level the menu counts with: level n needs n times this.
  static constexpr int kMenuXpPerLevel = 500;

  void onStart() override;
};

}  // namespace game
