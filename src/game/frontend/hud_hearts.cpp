/*
 * Keeps the HUD's row of hearts in step with the gains and losses reported to it. The controller
 * spawns hearts from a template as its children and tracks them in heartList, while each Heart
 * switches its own sprite and animation between full and empty. The starting row is built once, by
 * onStart or by an earlier call that needs it. Gains fill from the left and losses empty from the
 * right, where armoured hearts are added, so a fresh armoured heart is lost before the ones to its
 * left.
 */
#include "game/frontend/hud_hearts.h"

#include "engine/app/engine.h"
#include "engine/components/sprite_animator.h"
#include "engine/core/content_error.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_widgets.h"
#include "game/player/player_script.h"

namespace game {

// --- Heart ---------------------------------------------------------------------

void Heart::describe(eng::ClassBuilder& c) {
  c.field("heartFull", &Heart::heartFull)
      .field("heartEmpty", &Heart::heartEmpty)
      .field("healthArmored", &Heart::healthArmored)
      .field("armoredHealth", &Heart::armoredHealth)
      .field("empty", &Heart::empty)
      .operation("setFullHeart", &Heart::setFullHeart)
      .operation("setEmptyHeart", &Heart::setEmptyHeart)
      .operation("isHeartEmpty", &Heart::isHeartEmpty);
}
GRUBBLES_COMPONENT(Heart)

void Heart::show(const std::string& sprite) {
  if (auto* image = entity().get<eng::UIImage>()) image->setSprite(sprite);
}

// A heart already emptied before its start keeps the empty sprite.
void Heart::onStart() {
  if (armoredHealth && !empty) show(healthArmored);
}

void Heart::setFullHeart() {
  show(armoredHealth ? healthArmored : heartFull);
  empty = false;
  if (auto* anim = entity().get<eng::SpriteAnimator>()) anim->setEnabled(true);
}

void Heart::setEmptyHeart() {
  show(heartEmpty);
  empty = true;
  if (auto* anim = entity().get<eng::SpriteAnimator>()) anim->setEnabled(false);
}

// --- HeartControllerScript -----------------------------------------------------

void HeartControllerScript::describe(eng::ClassBuilder& c) {
  c.field("heart", &HeartControllerScript::heart)
      .field("heartList", &HeartControllerScript::heartList)
      .operation("createHeart", &HeartControllerScript::createHeart)
      .operation("gainHp", &HeartControllerScript::gainHp)
      .operation("reduceHp", &HeartControllerScript::reduceHp)
      .operation("createArmoredHeart", &HeartControllerScript::createArmoredHeart)
      .operation("resetAllHeartsAnim", &HeartControllerScript::resetAllHeartsAnim)
      .operation("heartCount", &HeartControllerScript::heartCount)
      .operation("fullCount", &HeartControllerScript::fullCount);
}
GRUBBLES_COMPONENT(HeartControllerScript)

void HeartControllerScript::onCreate() {
  // Checked at creation, so a wrong template name is reported with the entity's name before any
  // heart is spawned.
  if (!eng::engine().templates.contains(heart))
    throw eng::ContentError(entity().name() + ": HeartControllerScript", "no heart template named \"" + heart + "\"");
}

void HeartControllerScript::onStart() { ensureHearts(); }

void HeartControllerScript::ensureHearts() {
  if (built_) return;
  // Must be set before the loop: createHeart calls ensureHearts again and would otherwise recurse
  // without end. If no player is found, the row still counts as built and starts with no hearts.
  built_ = true;
  eng::Entity* player = world().findWithTag("Player");
  auto* script = player ? player->get<PlayerScript>() : nullptr;
  const int hearts = script ? script->vitals.maxHp : 0;
  for (int i = 0; i < hearts; ++i) createHeart(false);
}

Heart* HeartControllerScript::heartAt(int i) const {
  // Does no range check; callers pass 0 to heartCount() - 1.
  eng::Entity* e = heartList[static_cast<std::size_t>(i)].get();
  return e ? e->get<Heart>() : nullptr;
}

int HeartControllerScript::fullCount() const {
  int n = 0;
  for (int i = 0; i < heartCount(); ++i)
    if (Heart* h = heartAt(i); h && !h->isHeartEmpty()) ++n;
  return n;
}

void HeartControllerScript::createHeart(bool armored) {
  ensureHearts();
  eng::SpawnOptions o;
  o.parent = &entity();
  // Given with the spawn, so setFullHeart below already picks the armoured sprite.
  o.overrides = {{"Heart.armoredHealth", armored}};
  eng::Entity* e = eng::engine().templates.spawn(world(), heart, o);
  heartList.emplace_back(e);
  if (armored)
    if (auto* h = e->get<Heart>()) h->setFullHeart();  // shows the armoured sprite at once
  // The new heart is already in the list, so the count is its own place from 1: the first stands
  // at x 55, the second at 130.
  if (auto* rect = e->get<eng::UIRect>()) rect->setPosition({heartX(heartCount()), kHeartY});
}

void HeartControllerScript::gainHp(int n) {
  ensureHearts();
  for (int k = 0; k < n; ++k) {
    Heart* first = nullptr;
    // Searches from the left again for each point, because the previous fill changed which empty
    // heart is first.
    for (int i = 0; i < heartCount() && !first; ++i)
      if (Heart* h = heartAt(i); h && h->isHeartEmpty()) first = h;
    if (!first) break;  // every heart is full already
    first->setFullHeart();
  }
  // A refilled heart has just had its animator switched on again, so the full hearts are restarted
  // together.
  resetAllHeartsAnim();
}

void HeartControllerScript::reduceHp(int n) {
  ensureHearts();
  for (int k = 0; k < n; ++k) {
    int last = -1;
    // For full, full, empty, armoured and n = 2, the first pass removes the armoured heart and the
    // second empties the second heart, leaving full, empty, empty.
    for (int i = heartCount() - 1; i >= 0 && last < 0; --i)
      if (Heart* h = heartAt(i); h && !h->isHeartEmpty()) last = i;
    if (last < 0) break;  // no full heart left to empty
    Heart* h = heartAt(last);
    h->setEmptyHeart();
    if (h->armoredHealth) {
      world().destroy(&h->entity());
      // The entry has to go too: createHeart places by the list's length, so a leftover would push
      // the next heart one place too far right.
      heartList.erase(heartList.begin() + last);
    }
  }
}

// createHeart builds the normal row first if needed, so armoured hearts land to its right.
void HeartControllerScript::createArmoredHeart(int n) {
  for (int k = 0; k < n; ++k) createHeart(true);
  resetAllHeartsAnim();
}

void HeartControllerScript::resetAllHeartsAnim() {
  // Empty hearts are passed over; setEmptyHeart has switched their animators off.
  for (int i = 0; i < heartCount(); ++i)
    if (Heart* h = heartAt(i); h && !h->isHeartEmpty())
      if (auto* anim = h->entity().get<eng::SpriteAnimator>()) anim->setTrigger("Reset");
}

}  // namespace game
