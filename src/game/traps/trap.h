#pragma once
// The base of every trap the player builds with scrap: a durability of 100
// that falls as the trap works, five looks and four wear effects by the
// durability left, and membership in the map's trap registry (TrapManager).
// At 0 the trap is destroyed with a smoke puff and its break sound. However a
// trap leaves play (worn out, flattened by the big boss, the map unloading),
// it announces TrapRemoved once, so the registry never lists a trap that is
// gone.
//
// The kinds override the virtual slots below: the wear effects (effect1 ..
// effect4, nothing in the base), setSprite and destroyTrap. Built traps are
// saved with the run and rebuilt on a continue with the durability they had.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class TrapManager;

class Trap : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Trap)
  /// Template of the puff spawned where the trap is destroyed ("" for none).
  std::string smokePrefab;
  /// The trap's box collider is solid; when false it is a trigger area (made
  /// solid only while a new trap is being placed, so the ghost sees it).
  bool solid = false;
  /// Wear left; 0 or less destroys the trap.
  int durability = 100;
  /// The trap's damage value (per hit, per burn tick, per shot).
  float attackDamage = 5;
  /// Looks from new (trap1) to broken (trap5); an empty one is not set.
  std::string trap1, trap2, trap3, trap4, trap5;
  /// Image the placement ghost shows ("" uses the trap's own sprite).
  std::string trapPlacementSprite;
  /// False once destroyed.
  bool alive = true;
  /// Clip played at volume 0.8 where the trap is destroyed.
  std::string sndBreak = "sndBreak";

  /// Wears the trap by `damage`; at 0 or less it is destroyed. Nothing once destroyed.
  virtual void takeDamage(int damage);
  /// Shows the look for the durability left and runs its wear effect.
  virtual void setSprite();
  /// Wear effects at the first (75+), second (50..74), third (25..49) and fourth (1..24) looks.
  virtual void effect1() {}
  virtual void effect2() {}
  virtual void effect3() {}
  virtual void effect4() {}
  /// Destroys the trap (at the end of the frame): smoke, break sound, out of the registry. Once.
  virtual void destroyTrap();
  void destroyTrapPublic() { destroyTrap(); }
  bool isAlive() const { return alive; }
  int getDurability() const { return durability; }
  /// The sprite the look `look` (1..5) shows, "" when the template has none.
  const std::string& lookSprite(int look) const;

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 protected:
  eng::SpriteRenderer* spriteRenderer() const { return spriteRenderer_; }
  /// Leaves play without smoke or sound (the lure mine's blast): marked dead, unregistered, destroyed.
  void removeQuietly();

 private:
  /// Announces TrapRemoved (once) so the registry drops this trap.
  void leaveRegistry();
  eng::SpriteRenderer* spriteRenderer_ = nullptr;
  bool announcedGone_ = false;
};

}  // namespace game
