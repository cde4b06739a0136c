/*
 * Draws a level and its experience as a fill image and two labels. XPBar reads the player every
 * frame, and MainMenu_XPBar reads the player file once at start; both hand their numbers to
 * showExperience, which does the drawing. XPBar needs its player found in onStart before onFrame
 * can draw anything.
 */
#include "game/frontend/character/xp_bars.h"

#include <algorithm>
#include <string>

#include "engine/components/sprite_animator.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_widgets.h"
#include "game/flow/save_keys.h"
#include "game/player/player_script.h"

namespace game {

namespace {
void setText(const eng::EntityRef& ref, const std::string& text) {
  if (eng::Entity* e = ref.get())
    if (auto* label = e->get<eng::UIText>()) label->setText(text);
}
}  // namespace

void showExperience(const eng::EntityRef& fillObj, const eng::EntityRef& xpText, const eng::EntityRef& levelText,
                    int level, int xp, int requirement) {
  // The fill and the two labels are looked up separately, so a bar without one of them still gets
  // the others.
  if (eng::Entity* e = fillObj.get())
    if (auto* fill = e->get<eng::UIImage>()) {
      // Experience beyond the requirement raises the level at the next gain: a full bar till then.
      const float part = requirement > 0 ? static_cast<float>(xp) / static_cast<float>(requirement) : 0.0f;
      // 250 of 500 fills half. 600 of 500 gives 1.2, which is cut to 1, while the text still reads
      // "600/500".
      fill->setFillAmount(std::clamp(part, 0.0f, 1.0f));
    }
  setText(xpText, std::to_string(xp) + "/" + std::to_string(requirement));
  setText(levelText, "Lvl " + std::to_string(level));
}

void XPBar::describe(eng::ClassBuilder& c) {
  c.field("xpBarFillObj", &XPBar::xpBarFillObj)
      .field("xpBar", &XPBar::xpBar)
      .field("xpText", &XPBar::xpText)
      .field("txtPlayerLevel", &XPBar::txtPlayerLevel)
      .field("oldPlayerXP", &XPBar::oldPlayerXP);
}
GRUBBLES_COMPONENT(XPBar)

void XPBar::onStart() {
  // Looked up once. Without an entity tagged "Player" that has a PlayerScript, player_ is null and
  // onFrame does nothing.
  eng::Entity* e = world().findWithTag("Player");
  player_ = e ? e->get<PlayerScript>() : nullptr;
}

void XPBar::onFrame() {
  if (!player_) return;
  // Tested before the drawing, so at the top level the labels are no longer written and no glow is
  // triggered.
  if (player_->level >= PlayerScript::kMaxLevel) {
    if (eng::Entity* bar = xpBar.get()) bar->setActive(false);
    return;
  }
  showExperience(xpBarFillObj, xpText, txtPlayerLevel, player_->level, player_->xp, player_->xpRequirementToNextLevel);
  // The first frame glows too if the player starts with experience other than what oldPlayerXP
  // holds, which is 0 by default.
  if (player_->xp != oldPlayerXP) {
    if (auto* animator = entity().get<eng::SpriteAnimator>()) animator->setTrigger("Glow");
    oldPlayerXP = player_->xp;
  }
}

void MainMenu_XPBar::describe(eng::ClassBuilder& c) {
  c.field("xpBarFillObj", &MainMenu_XPBar::xpBarFillObj)
      .field("xpBar", &MainMenu_XPBar::xpBar)
      .field("xpText", &MainMenu_XPBar::xpText)
      .field("txtPlayerLevel", &MainMenu_XPBar::txtPlayerLevel)
      .field("oldPlayerXP", &MainMenu_XPBar::oldPlayerXP);
}
GRUBBLES_COMPONENT(MainMenu_XPBar)

void MainMenu_XPBar::onStart() {
  // Both reads are brought into range (level 1 to 50, experience 0 or more),
  // so the need is never 0.
  const int level = saveKeys::read(saveKeys::kPlayerLvl);
  oldPlayerXP = saveKeys::read(saveKeys::kPlayerXp);
  // Level 3 with 600 experience shows "600/1500" and a fill of 0.4.
  showExperience(xpBarFillObj, xpText, txtPlayerLevel, level, oldPlayerXP, level * kMenuXpPerLevel);
}

}  // namespace game
