/*
 * Writes, animates and recycles damage numbers. The pooler answers an EnemyHit by placing a pooled
 * entity, switching it on and calling setDamageNumber on the DamageNumber below it, which triggers
 * the animator. From then on onLateFrame feeds the animator's progress to pose(), and the return
 * to Idle switches the entity off for reuse.
 */
#include "game/weapons/presentation/damage_number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/components/sprite_animator.h"
#include "engine/components/text_label.h"
#include "engine/core/events_service.h"
#include "engine/scene/entity.h"
#include "game/common/game_events.h"

namespace game {

namespace {
/// A critical number settles from its pop over this share of the show.
constexpr float kPopShare = 0.25f;
/// A critical number rises this much further than a normal one.
constexpr float kCriticalRise = 1.5f;
/// Beyond this many hundredths a whole number is shown as it comes.
constexpr double kLargestCents = 9.0e15;
}  // namespace

void DamageNumber::describe(eng::ClassBuilder& c) {
  c.field("normalColor", &DamageNumber::normalColor)
      .field("criticalColor", &DamageNumber::criticalColor)
      .field("normalHeight", &DamageNumber::normalHeight)
      .field("criticalHeight", &DamageNumber::criticalHeight)
      .field("criticalPop", &DamageNumber::criticalPop)
      .field("rise", &DamageNumber::rise)
      .field("fadeFrom", &DamageNumber::fadeFrom)
      .operation("setDamageNumber", &DamageNumber::setDamageNumber);
}
GRUBBLES_COMPONENT(DamageNumber)

std::string DamageNumber::format(float number) {
  if (!std::isfinite(number)) return "0";
  // A float times 100 is exact in a double, so the rounding sees the true value.
  const double cents = std::round(static_cast<double>(number) * 100.0);
  char text[48];
  // Up to this bound a double still holds each whole number exactly, and the cast to long long
  // cannot overflow.
  if (std::fabs(cents) > kLargestCents) {
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(number));
    return text;
  }
  const long long n = static_cast<long long>(cents);
  if (n == 0) return "0";
  // The sign is kept apart because -0.5 has a whole part of 0, which would lose the minus.
  const long long whole = std::llabs(n) / 100, part = std::llabs(n) % 100;
  const char* sign = n < 0 ? "-" : "";
  // 250 gives 2.5, 700 gives 7, 133 gives 1.33 and 105 gives 1.05, where the padding keeps the
  // zero.
  if (part == 0) std::snprintf(text, sizeof text, "%s%lld", sign, whole);
  else if (part % 10 == 0) std::snprintf(text, sizeof text, "%s%lld.%lld", sign, whole, part / 10);
  else std::snprintf(text, sizeof text, "%s%lld.%02lld", sign, whole, part);
  return text;
}

void DamageNumber::setDamageNumber(float number, bool criticalHit) {
  critical_ = criticalHit;
  // The animator may still be in Idle when onLateFrame next runs; with this false, that is not
  // taken for the end of the show.
  showing_ = false;
  start_ = {};
  if (auto* label = entity().get<eng::TextLabel>()) label->setText(format(number));
  if (auto* anim = entity().get<eng::SpriteAnimator>()) anim->setTrigger(criticalHit ? "CriticalHit" : "NormalHit");
  // Clears the faded colour and raised position of an earlier show, since onLateFrame does not
  // pose the number during Idle.
  pose(0);
}

void DamageNumber::pose(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Rises fast and then slows down: halfway through the show the number has covered 0.75 of its
  // way.
  const float eased = 1 - (1 - t) * (1 - t);
  entity().setLocalPosition(start_ + eng::Vec2{0, rise * (critical_ ? kCriticalRise : 1) * eased});
  auto* label = entity().get<eng::TextLabel>();
  if (!label) return;
  // With fadeFrom 0.6, t = 0.8 gives 0.5. A fadeFrom of 1 or more means no fade, which also avoids
  // dividing by zero.
  const float fade = fadeFrom < 1 && t > fadeFrom ? 1 - (t - fadeFrom) / (1 - fadeFrom) : 1;
  eng::Color c = critical_ ? criticalColor : normalColor;
  c.a *= fade;
  label->setColor(c);
  label->outline.a = fade;
  // With criticalPop 1.6 the factor is 1.6 at t = 0, 1.3 at 0.125 and 1 from 0.25 on.
  const float pop = critical_ ? 1 + (criticalPop - 1) * std::max(0.0f, 1 - t / kPopShare) : 1;
  label->setHeight((critical_ ? criticalHeight : normalHeight) * pop);
}

void DamageNumber::onLateFrame() {
  auto* anim = entity().get<eng::SpriteAnimator>();
  const eng::Animator* a = anim ? anim->animator() : nullptr;
  if (!a) return;
  if (!a->isInState("Idle")) {
    showing_ = true;
    pose(a->normalizedTime());
    return;
  }
  // Back at rest after a show: the number returns to the pool.
  if (!showing_) return;
  showing_ = false;
  eng::Entity* owner = entity().parent();
  (owner ? owner : &entity())->setActive(false);
}

// --- DamageNumber_Pooler ---------------------------------------------------------

DamageNumber_Pooler* DamageNumber_Pooler::SharedInstance = nullptr;

void DamageNumber_Pooler::describe(eng::ClassBuilder& c) {
  EntityPool::describe(c);
  c.inherits("EntityPool").operation("showNumber", &DamageNumber_Pooler::showNumber);
}
GRUBBLES_COMPONENT(DamageNumber_Pooler)

void DamageNumber_Pooler::onCreate() {
  EntityPool::onCreate();
  SharedInstance = this;
  hits_ = eng::events().subscribe<EnemyHit>(
      [this](const EnemyHit& hit) { showNumber(hit.numberAt, hit.damage, hit.critical); });
}

void DamageNumber_Pooler::onDestroy() {
  // Another pooler may have registered itself since, and its pointer must stay.
  if (SharedInstance == this) SharedInstance = nullptr;
  EntityPool::onDestroy();
}

void DamageNumber_Pooler::showNumber(eng::Vec2 at, float damage, bool critical) {
  eng::Entity* e = GetPooledObject();
  if (!e) return;
  // Moved before it is switched on, so it is not active at the spot of its last use.
  e->setPosition(at);
  e->setActive(true);
  if (auto* number = e->getInChildren<DamageNumber>()) number->setDamageNumber(damage, critical);
}

}  // namespace game
