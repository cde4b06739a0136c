#pragma once
// The weapon catalogue: the seventeen weapons of the game, each one row of
// constant data, looked up by its exact name ("50. Cal", "Sawed Off"; case
// and punctuation count). The weapon controller copies a row into its own
// state when the weapon becomes active; boxes, drops, icons and sounds choose
// by the same name. Nothing here changes at run time.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace game {

/// Hand kinds: how the weapon is held and which fire point it fires from.
inline constexpr const char* kSmallGun = "SmallGun";
inline constexpr const char* kBigGun = "BigGun";
inline constexpr const char* kMelee = "Melee";

/// The literal a random wall box carries instead of a weapon name.
inline constexpr const char* kRandomWeapon = "Random";
/// Points a random wall box asks.
inline constexpr int kRandomBoxPrice = 1250;

/// Values every weapon writes, none of them reset between weapons: a name
/// without a row leaves the previous weapon's values in place.
struct WeaponCore {
  /// Damage of one hitscan bullet, one pellet, one melee swing or the flame's tick.
  float attackDamage = 0;
  /// Rounds in a full magazine.
  int magazineSize = 0;
  /// Reserve rounds outside the magazine when fully stocked.
  int maxTotalBullets = 0;
  /// Seconds from the start of a reload to the refilled magazine.
  float reloadTime = 0;
  /// Seconds between shots (flamethrower: seconds per unit of fuel; melee: per swing).
  float fireRate = 0;
  /// "SmallGun", "BigGun" or "Melee".
  std::string renderWeaponHand = kSmallGun;
};

/// Values reset before every weapon is applied; a row keeps these defaults
/// wherever it has nothing of its own.
struct WeaponModes {
  /// Seconds of drawing after the weapon comes into the hands.
  float equipWeaponTime = 1;
  /// Strength of one shot's camera shake.
  float screenShakeMagnitude = 0.025f;
  /// Firing kind: "Bullet" (hitscan), "Rocket", "Arrow", "Grenade", or an upgraded kind.
  std::string bulletType = "Bullet";
  /// Spread grows with each shot, up to weaponMaxAccuracy.
  bool useWeaponAccuracy = false;
  /// Largest spread, degrees either side of the aim (read only with useWeaponAccuracy).
  float weaponMaxAccuracy = 0;
  /// One shot per trigger press, no shot interval.
  bool instaShoot = false;
  /// A trigger pull fires a burst of three.
  bool burstWeapon = false;
  /// The shot interval shrinks while the trigger is held.
  bool slowStartWeapon = false;
  /// Seconds taken off the shot interval at full wind-up.
  float slowStartMaxReduce = 1;
  /// Charges while held, fires on release.
  bool chargeWeapon = false;
  /// Swings instead of firing.
  bool meleeWeapon = false;
  /// Speed factor of the swing animation.
  float meleeSwingSpeed = 6;
  /// Fires continuously while held (the flame).
  bool holdShootGun = false;
  /// Trying to shoot with it keeps the auto-aim updating.
  bool canUseAutoAim = true;
  /// Colour of the muzzle effects and the pellet trails.
  eng::Color gunShootingColor{1, 1, 1, 1};
  /// Colour of the hitscan trail.
  eng::Color bulletTrailColor{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
};

/// What the upgraded flag of a slot writes over the base row.
struct WeaponUpgrade {
  float attackDamage = 0;
  int magazineSize = 0;
  int maxTotalBullets = 0;
  /// Seconds between shots, when the upgrade changes it.
  std::optional<float> fireRate;
  /// Firing kind, when the upgrade changes it.
  std::optional<std::string> bulletType;
};

struct WeaponDefinition {
  /// The exact weapon name.
  std::string name;
  WeaponCore core;
  WeaponModes modes;
  std::optional<WeaponUpgrade> upgrade;
  /// Fires the eight-pellet fan instead of its firing kind (the two shotguns).
  bool pelletFan = false;
  /// Loads its magazine from the reserve after every shot and never reloads by
  /// itself (the Bow).
  bool selfLoading = false;
  /// Points a wall box asks for the weapon.
  int weaponPrice = 0;
  /// Points a wall box asks to refill it; 0 = never sold as ammunition (melee).
  int ammoPrice = 0;
  /// One of the four weapons a search box may hold.
  bool inSearchBox = false;
  /// Sprite role on the big gun; empty for guns that are not "BigGun".
  std::string_view bigGunSprite;
  /// Clips: the shot (the flame's ignition), the reload's start and end, the
  /// dry click of a pull on an empty magazine; empty = none (blades).
  std::string_view shotSound = "gunShot";
  std::string_view reloadStartSound;
  std::string_view reloadEndSound;
  std::string_view emptySound;
  /// Art-kit sprites: in the hands (muzzle up), on the floor, as the HUD icon.
  std::string_view heldSprite;
  std::string_view floorSprite;
  std::string_view iconSprite;

  bool isMelee() const { return modes.meleeWeapon; }
  /// Up-A-Grade offers: damage for all; magazine and reload for guns;
  /// laser sights and grip for spread weapons; the choke for the shotguns.
  bool offersMagazineAndReload() const { return !isMelee(); }
  bool offersSightsAndGrip() const { return modes.useWeaponAccuracy; }
  bool offersChoke() const { return pelletFan; }
};

/// Every weapon, in the order of the name list.
std::span<const WeaponDefinition> weaponCatalogue();

/// The row of an exact name, or null.
const WeaponDefinition* findWeapon(std::string_view name);

/// Empty when `name` is a weapon, else a message for the person who typed it,
/// naming the closest spellings.
std::string weaponNameProblem(std::string_view name);

}  // namespace game
