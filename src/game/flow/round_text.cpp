/*
 * Keeps the round banner and the remaining-Grubbles counter in step with the round manager. The
 * banner changes in two steps: updateRoundText stores the new number and triggers the animation,
 * and the animation later calls setProperRoundTextForwarder, which passes on to setProperRoundText
 * to show it. The counter is not told of changes; it polls the round manager each frame and
 * compares with the values of the frame before.
 */
#include "game/flow/round_text.h"

#include <string>

#include "engine/components/sprite_animator.h"
#include "engine/input/input_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_widgets.h"
#include "game/flow/round_manager.h"

namespace game {

namespace {
/// Special rounds show their number in yellow.
constexpr eng::Color kYellow{1.0f, 0.92f, 0.016f, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};
/// Where the banner sits on a phone, reference pixels.
constexpr eng::Vec2 kPhoneBannerPosition{75, 400};
const std::string kRoundManagerTag = "RoundManager";
const std::string kGrubsLeft = "Grubs left: ";

void trigger(eng::Entity* e, const std::string& name) {
  if (e)
    if (auto* anim = e->get<eng::SpriteAnimator>()) anim->setTrigger(name);
}
}  // namespace

void RoundTextScript::describe(eng::ClassBuilder& c) {
  c.field("roundTextParent", &RoundTextScript::roundTextParent)
      .field("changingRoundAnim", &RoundTextScript::changingRoundAnim)
      .field("round", &RoundTextScript::round)
      .operation("updateRoundText", &RoundTextScript::updateRoundText)
      .operation("setProperRoundText", &RoundTextScript::setProperRoundText);
}
GRUBBLES_COMPONENT(RoundTextScript)

void RoundTextScript::updateRoundText(int r) {
  // The banner fades out on the round it showed before. The first banner of
  // a map (a fresh run's round 1, or a continued run's saved round) has no
  // round before it, so it fades out and back in on its own number.
  const int before = round > 0 ? r - 1 : r;
  // Stored only after the line above has tested the old value, where 0 means that no banner was
  // shown yet.
  round = r;
  // The colour is left alone here, so going from round 5 to 6 the label still reads a yellow
  // "Round 5" until setProperRoundText makes it a white "Round 6".
  if (auto* label = entity().get<eng::UIText>()) label->setText("Round " + std::to_string(before));
  trigger(roundTextParent.get(), "NextRound");
  changingRoundAnim = true;
}

void RoundTextScript::setProperRoundText() {
  if (auto* label = entity().get<eng::UIText>()) {
    label->setText("Round " + std::to_string(round));
    label->setColor(round % 5 == 0 ? kYellow : kWhite);
  }
  changingRoundAnim = false;
}

void RoundTextMainScript::describe(eng::ClassBuilder& c) {
  c.field("roundTextScript", &RoundTextMainScript::roundTextScript)
      .operation("setProperRoundTextForwarder", &RoundTextMainScript::setProperRoundTextForwarder);
}
GRUBBLES_COMPONENT(RoundTextMainScript)

void RoundTextMainScript::setProperRoundTextForwarder() {
  if (eng::Entity* e = roundTextScript.get())
    if (auto* text = e->get<RoundTextScript>()) text->setProperRoundText();
}

void RoundTextMainScript::onStart() {
  if (!eng::input().isPhone()) return;
  if (auto* rect = entity().get<eng::UIRect>()) rect->setPosition(kPhoneBannerPosition);
}

void GrubsLeftText::describe(eng::ClassBuilder& c) {
  c.field("init", &GrubsLeftText::init)
      .field("grubCheckNumber", &GrubsLeftText::grubCheckNumber)
      .field("roundCheckNumber", &GrubsLeftText::roundCheckNumber);
}
GRUBBLES_COMPONENT(GrubsLeftText)

void GrubsLeftText::onStart() { roundManager_ = eng::EntityRef(world().findWithTag(kRoundManagerTag)); }

void GrubsLeftText::onFrame() {
  eng::Entity* e = roundManager_.get();
  auto* rounds = e ? e->get<RoundManager>() : nullptr;
  auto* label = entity().get<eng::UIText>();
  // Without a round manager or a label the stored numbers stay as they are, so the comparison
  // picks up from them later.
  if (!rounds || !label) return;
  label->setEnabled(!rounds->bossMode);
  // Alive plus not yet spawned: a spawn that moves one Grubble from one count to the other leaves
  // the sum unchanged and causes no pop, while a kill lowers it.
  const int remaining = rounds->getEnemyListSize() + rounds->grubLeftToSpawn;
  // The first pass only sets the text. Without it, roundCheckNumber at its initial 0 would differ
  // from round 1 and start a fade at once.
  if (!init) {
    init = true;
    label->setText(kGrubsLeft + std::to_string(remaining));
  } else if (rounds->round != roundCheckNumber) {
    label->setText(kGrubsLeft + std::to_string(remaining));
    trigger(&entity(), "Fade");
    // Alpha 0 hides the new text at once, so it does not flash at full strength before the fade
    // begins.
    label->setColor({1, 1, 1, 0});
  } else if (remaining != grubCheckNumber) {
    label->setText(kGrubsLeft + std::to_string(remaining));
    trigger(&entity(), "Pop");
  }
  grubCheckNumber = remaining;
  roundCheckNumber = rounds->round;
}

}  // namespace game
