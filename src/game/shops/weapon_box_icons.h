#pragma once
// What a weapon box shows of its weapon: the icon on the box (the weapon's
// dark silhouette on the lid, or the animated "Random" sign of a random box)
// and the floating icon that rises from the box after a purchase (the weapon
// bought, or the ammunition sprite for a refill). Pictures come from the
// weapon's catalogue row, so a new weapon needs no icon entity of its own.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

/// On the box's icon entity.
class WeaponBox_BoxIcon_Script : public eng::Component {
  GRUBBLES_COMPONENT_BODY(WeaponBox_BoxIcon_Script)
  /// The floating icon's picture (an entity with a SpriteRenderer under the holder).
  eng::EntityRef floatingWeaponIcon;
  /// The entity drawing the weapon on the box (a SpriteRenderer, tinted as a silhouette).
  eng::EntityRef weaponSilhouette;
  /// The animated "Random" sign of a random box (a SpriteAnimator with the bool "TurnedOn").
  eng::EntityRef randomIcon;
  /// Sprite of a refill.
  std::string ammoSprite = "ammo_icon";
  /// Drawn size of the floating icon, world units; a refill shows at 0.75 of it.
  eng::Vec2 floatingIconSize{0.3f, 0.3f};
  /// The weapon shown on the box ("Random" for the sign), empty before any.
  std::string activeWeaponIcon;
  /// The box sells a random weapon: the sign stays whatever a draw gives.
  bool randomBox = false;

  /// Shows `name` (a weapon or "Random"): on the box, unless the box is random
  /// and already shows its sign, and as the floating icon's picture. A name
  /// that is neither keeps what was shown.
  void showWeapon(const std::string& name);
  /// The floating icon shows the ammunition sprite, smaller.
  void showAmmo();
  /// The "Random" sign follows the box being switched on or off.
  void setTurnedOn(bool on);
};

/// On the floating icon holder: each time it is switched on the icon rises
/// from the box and fades, then the holder switches itself off.
class WeaponBox_FloatingWeaponIcon_Script : public eng::Component {
  GRUBBLES_COMPONENT_BODY(WeaponBox_FloatingWeaponIcon_Script)
  /// Seconds of game clock the icon floats.
  float floatTime = 1.6f;
  /// World units it rises up the screen over that time.
  float rise = 0.35f;
  /// The entity that rises and fades (its SpriteRenderer); none: this entity.
  eng::EntityRef icon;

  void onCreate() override;
  void onActivate() override;
  void onFrame() override;

 private:
  eng::Entity& moving() const;
  /// Seconds floated since switched on, scaled time.
  float age_ = 0;
  /// Where the moving entity rests, in its parent's space.
  eng::Vec2 restAt_;
};

}  // namespace game
