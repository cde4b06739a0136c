/*
 * Draws a weapon box's pictures: one component picks the sprites and the floating icon's size, the
 * other moves and fades that icon. WeaponBoxScript calls showWeapon or showAmmo first, then
 * switches the holder off and on, which restarts the float through onActivate. The holder's
 * onFrame ends the float by switching its own entity off.
 */
#include "game/shops/weapon_box_icons.h"

#include "engine/app/engine.h"
#include "engine/components/sprite_animator.h"
#include "engine/components/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "game/weapons/weapon_catalogue.h"

namespace game {

namespace {
/// Size of a refill's picture against a weapon's.
constexpr float kAmmoScale = 0.75f;

eng::SpriteRenderer* spriteOf(const eng::EntityRef& ref) {
  eng::Entity* e = ref.get();
  return e ? e->get<eng::SpriteRenderer>() : nullptr;
}

void setActive(const eng::EntityRef& ref, bool on) {
  if (eng::Entity* e = ref.get()) e->setActive(on);
}
}  // namespace

void WeaponBox_BoxIcon_Script::describe(eng::ClassBuilder& c) {
  c.field("floatingWeaponIcon", &WeaponBox_BoxIcon_Script::floatingWeaponIcon)
      .field("weaponSilhouette", &WeaponBox_BoxIcon_Script::weaponSilhouette)
      .field("randomIcon", &WeaponBox_BoxIcon_Script::randomIcon)
      .field("ammoSprite", &WeaponBox_BoxIcon_Script::ammoSprite)
      .field("floatingIconSize", &WeaponBox_BoxIcon_Script::floatingIconSize)
      .field("activeWeaponIcon", &WeaponBox_BoxIcon_Script::activeWeaponIcon)
      .field("randomBox", &WeaponBox_BoxIcon_Script::randomBox)
      .operation("showWeapon", &WeaponBox_BoxIcon_Script::showWeapon)
      .operation("showAmmo", &WeaponBox_BoxIcon_Script::showAmmo)
      .operation("setTurnedOn", &WeaponBox_BoxIcon_Script::setTurnedOn);
}
GRUBBLES_COMPONENT(WeaponBox_BoxIcon_Script)

void WeaponBox_BoxIcon_Script::showWeapon(const std::string& name) {
  if (name == kRandomWeapon) {
    // Nothing here clears this flag again, so later draws reach the floating icon only. The
    // floating picture stays untouched until a draw names a weapon.
    randomBox = true;
    activeWeaponIcon = name;
    setActive(weaponSilhouette, false);
    setActive(randomIcon, true);
    return;
  }
  const WeaponDefinition* row = findWeapon(name);
  if (!row) return;
  // A random box keeps its sign on the lid; only the floating icon shows the draw.
  if (!randomBox) {
    activeWeaponIcon = name;
    setActive(randomIcon, false);
    setActive(weaponSilhouette, true);
    if (eng::SpriteRenderer* s = spriteOf(weaponSilhouette)) s->setSprite(std::string(row->iconSprite));
  }
  if (eng::SpriteRenderer* s = spriteOf(floatingWeaponIcon)) {
    s->setSprite(std::string(row->iconSprite));
    // Restores the full size, which an earlier showAmmo may have reduced.
    s->size = floatingIconSize;
  }
}

void WeaponBox_BoxIcon_Script::showAmmo() {
  if (eng::SpriteRenderer* s = spriteOf(floatingWeaponIcon)) {
    s->setSprite(ammoSprite);
    // With the default size of 0.3 the refill is drawn at 0.3 * 0.75 = 0.225.
    s->size = floatingIconSize * kAmmoScale;
  }
}

void WeaponBox_BoxIcon_Script::setTurnedOn(bool on) {
  eng::Entity* e = randomIcon.get();
  if (auto* anim = e ? e->get<eng::SpriteAnimator>() : nullptr) anim->setBool("TurnedOn", on);
}

void WeaponBox_FloatingWeaponIcon_Script::describe(eng::ClassBuilder& c) {
  c.field("floatTime", &WeaponBox_FloatingWeaponIcon_Script::floatTime)
      .field("rise", &WeaponBox_FloatingWeaponIcon_Script::rise)
      .field("icon", &WeaponBox_FloatingWeaponIcon_Script::icon);
}
GRUBBLES_COMPONENT(WeaponBox_FloatingWeaponIcon_Script)

eng::Entity& WeaponBox_FloatingWeaponIcon_Script::moving() const {
  eng::Entity* e = icon.get();
  return e ? *e : entity();
}

// Kept in the parent's space and taken once, before any float moves the entity, so repeated floats
// don't drift.
void WeaponBox_FloatingWeaponIcon_Script::onCreate() { restAt_ = moving().localPosition(); }

void WeaponBox_FloatingWeaponIcon_Script::onActivate() {
  // Each purchase floats from the start, even one that comes mid-float.
  age_ = 0;
  moving().setLocalPosition(restAt_);
  // The last float left the icon almost transparent.
  if (auto* s = moving().get<eng::SpriteRenderer>()) s->color.a = 1;
}

void WeaponBox_FloatingWeaponIcon_Script::onFrame() {
  age_ += eng::engine().time.deltaTime();
  // A floatTime of 0 or less counts as finished, which avoids the division and switches the holder
  // off at its first frame.
  const float t = floatTime > 0 ? age_ / floatTime : 1;
  if (t >= 1) {
    entity().setActive(false);
    return;
  }
  // Rises up the screen however the box hangs, upright, easing out; fades over the last 40 %.
  eng::Entity& e = moving();
  // restAt_ is local but setPosition takes a world position, so it is converted each frame;
  // without a parent the two are the same.
  const eng::Vec2 rest = e.parent() ? e.parent()->transformPoint(restAt_) : restAt_;
  // Halfway, at t = 0.5, the icon has already covered 1 - 0.25 = 0.75 of the rise, 0.2625 of the
  // default 0.35.
  e.setPosition({rest.x, rest.y + rise * (1 - (1 - t) * (1 - t))});
  e.setRotation(0);
  // Full until t = 0.6, then falling evenly: t = 0.8 gives 0.2 / 0.4 = 0.5. Both branches meet at
  // 1, so the fade starts without a jump.
  if (auto* s = e.get<eng::SpriteRenderer>()) s->color.a = t < 0.6f ? 1 : (1 - t) / 0.4f;
}

}  // namespace game
