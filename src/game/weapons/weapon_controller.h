#pragma once
// The player's weapons: the component on the entity tagged "WeaponController",
// a child of the player. It holds two slots (the weapon in hand and one
// carried), applies a catalogue row when a weapon comes into the hands, and
// every frame turns the player's fire intent into shots through the weapon's
// fire mode; reloads, draws, spread, charge and wind-up run on the play timer
// (GameManager.gameTimer). Other parts change it only through its operations.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics_queries.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "game/weapons/weapon_slot.h"

namespace game {

class FireMode;
class Flamethrower;
class MeleeWeapon;
class PlayerScript;

/// Seconds of holding for a full charge (bow, bat) and a full wind-up (slow start).
inline constexpr float kFullChargeTime = 1.5f;
/// Play-timer seconds between the shots of a burst.
inline constexpr float kBurstShotGap = 0.075f;
/// Length of a hitscan ray and of a pellet ray, world units.
inline constexpr float kHitscanRange = 5;
inline constexpr float kPelletRange = 10;
inline constexpr int kPelletCount = 8;

/// What a shot sends out, resolved from the firing kind when a weapon is applied.
enum class ShotKind { PelletFan, Hitscan, Rocket, Arrow, Grenade, Nothing };

class WeaponController : public eng::Component {
  GRUBBLES_COMPONENT_BODY(WeaponController)

  // --- Slots -------------------------------------------------------------------
  /// The weapon in hand ("activeWeapon", "currentBulletsInMagazine", ...); starts as the Pistol.
  WeaponSlot active = WeaponSlot::holding("Pistol");
  /// The weapon carried; empty name = no second weapon ("secondWeapon", ...).
  WeaponSlot second;
  /// Reserve capacity of the weapon in hand before the extended magazine.
  int defaultMaxBullets = 0;
  /// 1 or 2: whether the second slot is in use.
  int AmountOfWeapons = 1;

  // --- The weapon in hand, written from its catalogue row by setWeapon ---------
  WeaponCore core;
  WeaponModes modes;
  /// Shots per burst; never changes.
  int burstBulletsToShoot = 3;

  // --- Firing state (times are play-timer values unless said otherwise) --------
  /// After this the next shot or swing may start.
  float nextFire = 0;
  bool reloading = false;
  /// When the running reload completes.
  float reloadingTime = 0;
  bool reloadSoundPlayed = false;
  /// The on-screen reload control was pressed since the last frame tick.
  bool reloadPressed = false;
  /// Reload by itself when the magazine runs empty.
  bool autoReload = true;
  bool equippingWeapon = false;
  /// When the draw began.
  float equipWeaponTimer = 0;
  /// Current spread, degrees either side of the aim.
  float weaponAccuracy = 0;
  /// When the spread last grew.
  float accuracyTimer = 0;
  int burstBulletsLeft = 0;
  /// When the last burst shot left.
  float burstTimer = 0;
  /// Wind-up of a slow-start weapon, 0..1.
  float slowStartCharge = 0;
  /// Charge of a charge weapon, 0..1.
  float chargeWeaponCharge = 0;
  /// The trigger was released since the last insta-shot.
  bool instaShootCanShoot = true;
  bool holdingGunShooting = false;
  bool meleeSwinging = false;
  /// 2 while double damage runs.
  float doubleDamageModifier = 1;
  /// Width factor of the pellet fan; 0.5 with the choke.
  float shotgunAccuracy = 1;
  /// Angle of the pellet being fired, degrees (counter-clockwise positive).
  float shotgunShotRotate = 0;
  /// Direction of the last hitscan shot (unit length).
  eng::Vec2 shootDirVector;
  /// Whether the last ray hit, and where.
  bool lastRayHit = false;
  eng::Vec2 lastHitPoint;
  /// Ray hits handed to the hit dispatcher since the map started.
  int shotHits = 0;
  /// The player's skill points, copied when the controller starts.
  int damagePoints = 0;
  int speedPoints = 0;
  bool switchingWeapons = false;
  bool refreshingWeapon = false;

  // --- Scene links ---------------------------------------------------------------
  /// Physics layers shot rays pass through.
  std::vector<std::string> notToHit;
  eng::EntityRef smallGunFirePoint;
  eng::EntityRef bigGunFirePoint;
  /// Line of the hitscan trail (MoveTrailScript).
  eng::EntityRef bulletTrail;
  /// Parent of the eight pellet trails.
  eng::EntityRef pelletTrails;
  /// Muzzle flashes at the two fire points (MuzzleFlash).
  eng::EntityRef smallGunMuzzle;
  eng::EntityRef bigGunMuzzle;
  /// World-space particles: sparks where a ray hits, a shell thrown from the gun per shot.
  eng::EntityRef hitSparks;
  eng::EntityRef shellEjector;
  /// Sprite of the weapon in the hands.
  eng::EntityRef heldWeapon;
  eng::EntityRef katana;
  eng::EntityRef bat;
  eng::EntityRef flamethrowerObj;
  eng::EntityRef laserSightsObj;
  eng::EntityRef aimingLines;
  eng::EntityRef chargeBar;
  /// Templates spawned by the firing kinds and by a dropped weapon; one that is
  /// not loaded is skipped (that shot fires nothing, the weapon drops nothing).
  std::string rocket = "Rocket";
  std::string arrow = "Arrow";
  std::string grenade = "Grenade";
  std::string droppedWeapon = "DroppedWeapon";
  /// Clip of a draw (shot, reload and empty clips are the catalogue's, per weapon).
  std::string sndEquipWeapon = "sndEquipWeapon";
  /// Volume of a shot, 0..1.
  float shotVolume = 0.6f;

  // --- Operations ----------------------------------------------------------------
  void setWeapon(const std::string& name);
  /// Takes the name by value: callers pass slot names that the switch inside rewrites.
  void addWeapon(std::string weaponToAdd, bool loadingSave);
  void switchWeapon();
  void refreshWeaponStats();
  void setDamageBoost(bool on, int level);
  void setExtendedMag(bool on, int level);
  void setLaserSights(bool on);
  void setGrip(bool on);
  void setShotgunChoke(bool on);
  void setReloadSpeedUpgrade(bool on, int level);
  void setAttachmentsVars(bool laserSights, bool extendedMag, bool grip, bool shotgunChoke, bool damageBoost,
                          int damageBoostLvl, int extendedMagLvl, bool reloadSpeedUpgrade, int reloadSpeedLvl);
  void setBullets(int magazine, int reserve);
  void ammoBox();
  void setDoubleDamageModifier(float m) { doubleDamageModifier = m; }
  /// nextFire = t, less one interval (scaled by the boost) while the speed boost runs.
  void setNextFire(float t);
  void setWeaponSwinging(bool on);
  void stopReloading();
  void setReloadPressed() { reloadPressed = true; }
  void setWeaponUpgraded(bool on) { active.upgraded = on; }
  bool canWeaponUseAutoAim() const { return modes.canUseAutoAim; }

  int getDamageLvl() const { return active.attachments.damageBoostLvl; }
  int getExtendedMagLvl() const { return active.attachments.extendedMagLvl; }
  bool isLaserSightPurchased() const { return active.attachments.laserSights; }
  bool isGrip() const { return active.attachments.grip; }
  bool isChoke() const { return active.attachments.shotgunChoke; }
  int getReloadLvl() const { return active.attachments.reloadSpeedLvl; }
  bool isMeleeWeapon() const { return modes.meleeWeapon; }
  int getCurrentBulletsInMagazine() const { return active.magazine; }
  int getTotalBullets() const { return active.reserve; }
  float getReloadTime() const { return core.reloadTime; }
  bool isReloading() const { return reloading; }
  bool isWeaponUpgraded() const { return active.upgraded; }
  float getWeaponAccuracy() const { return weaponAccuracy; }
  const std::string& getRenderWeaponHand() const { return core.renderWeaponHand; }
  bool isUsingWeaponAccuracy() const { return modes.useWeaponAccuracy; }
  bool isChargeWeapon() const { return modes.chargeWeapon; }
  float getChargeWeaponCharge() const { return chargeWeaponCharge; }
  float getNextFire() const { return nextFire; }
  float getFireRate() const { return core.fireRate; }
  eng::Entity* getActiveFirePoint() const { return activeFirePoint_.get(); }

  // --- Used by the fire modes ------------------------------------------------------
  /// Not reloading, a round in the magazine, not drawing, not a charge weapon.
  bool mayShoot() const;
  /// The draw runs.
  bool drawing() const { return equippingWeapon; }
  /// Fires one shot of the weapon's firing kind, with its bookkeeping.
  void shoot();
  /// Starts a melee swing (katana, bat).
  void startMeleeAttack();
  /// Adds one fixed step of charge (bow, bat), faster with the speed boost.
  void addCharge();
  /// Releases a held charge: shoots or swings when it may, else drops it.
  void releaseCharge();
  /// One fixed step of the slow-start wind-up.
  void windUp(bool trigger);
  /// The flame's frame work while held.
  void holdToFireTick(bool trigger);
  /// Factor the speed power-up puts on reloads, swings and charging (1 without it).
  float speedBoost() const;

  void onStart() override;
  void onFrame() override;
  void onFixedStep() override;

 private:
  // The named operations (console, UI, animation events) refuse a name
  // without a row, naming the closest spelling; code calls the plain ones.
  void setWeaponByName(const std::string& name);
  void addWeaponByName(std::string name, bool loadingSave);
  void resetToDefaults();
  void applyAttachments();
  void applySkillBonuses();
  void showWeapon();
  void startDraw();
  void refresh(bool fillToCapacity);
  void checkLoadedState();
  void reloadTick();
  void reloadProgress();
  void growSpread();
  void recoverSpread();
  void fireHitscan();
  void firePelletFan();
  void spawnProjectile(const std::string& templateName, bool arrowWithCharge);
  /// Hands a ray hit to the hit dispatcher with the shot's damage.
  void deliverHit(const eng::RayHit& hit, float damage);
  /// Muzzle flash and camera shake of a shot.
  void muzzleEffects();
  void playSound(std::string_view clip, float volume) const;
  /// A dry click when the trigger goes down on an empty magazine.
  void emptyClick(bool trigger);
  /// Sparks at a ray's hit point, flying back along the ray.
  void hitEffect(eng::Vec2 point, eng::Vec2 dir);
  void ejectShell();
  void dropActiveWeapon();
  std::optional<eng::RayHit> castRay(eng::Vec2 origin, eng::Vec2 dir, float length) const;
  eng::Entity* firePoint() const;
  /// The blade or bat of the weapon in hand, null for guns.
  MeleeWeapon* activeMeleeWeapon() const;
  Flamethrower* flame() const;

  PlayerScript* player_ = nullptr;
  const FireMode* fireMode_ = nullptr;
  ShotKind shotKind_ = ShotKind::Hitscan;
  /// The fire intent of the last frame tick, for the press edge.
  bool triggerWasDown_ = false;
  eng::EntityRef activeFirePoint_;
  std::uint32_t hitMask_ = 0;
};

}  // namespace game
