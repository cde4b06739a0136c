/*
 * Holds the weapon rows and finds them by name. Every lookup reads the same table, built on first
 * use and constant after that, so row pointers and the span stay valid while the program runs.
 * findWeapon compares exact characters; weaponNameProblem runs it first and only on failure builds
 * a message, from a loosened comparison or, failing that, from the full list of names.
 */
#include "game/weapons/weapon_catalogue.h"

#include <array>
#include <cctype>

namespace game {

namespace {

// The Laser Gun row uses it for both its muzzle effects and its trail, in place of the white and
// yellow defaults.
constexpr eng::Color kRed{1, 0, 0, 1};

// Times in seconds, spread in degrees, prices in points. A field a row leaves
// out keeps the reset value of WeaponModes.
const std::array<WeaponDefinition, 17>& table() {
  // core is filled by position: damage, magazine, reserve, reload seconds, shot interval, hand
  // kind. The Pistol's {1, 15, 285, 1.5f, 0.25f, kSmallGun} thus holds 15 rounds with 285 in
  // reserve, and swapping those two counts would still compile. upgrade is positional too: damage,
  // magazine, reserve, then optional interval and firing kind, where {} keeps the base value; the
  // upgraded Uzi keeps 0.075 s but changes to "GoldenBullet". A row without an upgrade, such as
  // the Grenade Launcher's, keeps its base values even when the slot is flagged as upgraded. Named
  // fields must stay in the order the struct declares them.
  static const std::array<WeaponDefinition, 17> kWeapons{{
    {.name = "Pistol",
     .core = {1, 15, 285, 1.5f, 0.25f, kSmallGun},
     .modes = {.equipWeaponTime = 0.5f, .screenShakeMagnitude = 0.5f},
     .upgrade = WeaponUpgrade{1.75f, 30, 350, 0.4f, {}},
     .weaponPrice = 500, .ammoPrice = 250,
     .shotSound = "gunShot", .reloadStartSound = "handgunReloadStart", .reloadEndSound = "handgunReloadEnd",
     .emptySound = "pistolEmpty",
     .heldSprite = "pistol_held", .floorSprite = "pistol_floor", .iconSprite = "pistol_icon"},
    {.name = "Uzi",
     .core = {0.5f, 30, 350, 1.6f, 0.075f, kSmallGun},
     .modes = {.equipWeaponTime = 0.5f, .screenShakeMagnitude = 0.4f, .useWeaponAccuracy = true, .weaponMaxAccuracy = 25},
     .upgrade = WeaponUpgrade{1.5f, 50, 550, {}, "GoldenBullet"},
     .weaponPrice = 750, .ammoPrice = 300, .inSearchBox = true,
     .shotSound = "uziShot", .reloadStartSound = "handgunReloadStart", .reloadEndSound = "handgunReloadEnd",
     .emptySound = "uziEmpty",
     .heldSprite = "uzi_held", .floorSprite = "uzi_floor", .iconSprite = "uzi_icon"},
    {.name = "Rifle",
     .core = {5, 10, 90, 1.85f, 1.0f, kBigGun},
     .modes = {.equipWeaponTime = 1, .screenShakeMagnitude = 0.85f},
     .upgrade = WeaponUpgrade{7.5f, 12, 188, 0.9f, "RedBullet"},
     .weaponPrice = 1000, .ammoPrice = 500,
     .bigGunSprite = "rifleSprite",
     .shotSound = "rifleShot", .reloadStartSound = "rifleReloadStart", .reloadEndSound = "rifleReloadEnd",
     .emptySound = "rifleEmpty",
     .heldSprite = "rifle_held", .floorSprite = "rifle_floor", .iconSprite = "rifle_icon"},
    {.name = "Machine Gun",
     .core = {1, 30, 270, 2.0f, 0.1f, kBigGun},
     .modes = {.equipWeaponTime = 1, .screenShakeMagnitude = 0.75f},
     .upgrade = WeaponUpgrade{3, 60, 440, {}, "Laser"},
     .weaponPrice = 1500, .ammoPrice = 750, .inSearchBox = true,
     .bigGunSprite = "defaultBigGunSprite",
     .shotSound = "machineGunShot", .reloadStartSound = "rifleReloadStart", .reloadEndSound = "rifleReloadEnd",
     .emptySound = "machineGunEmpty",
     .heldSprite = "machine_gun_held", .floorSprite = "machine_gun_floor", .iconSprite = "machine_gun_icon"},
    {.name = "Shotgun",
     .core = {1, 6, 64, 1.5f, 0.75f, kBigGun},
     .modes = {.equipWeaponTime = 1, .screenShakeMagnitude = 0.85f},
     .upgrade = WeaponUpgrade{2, 10, 128, {}, {}},
     .pelletFan = true,
     .weaponPrice = 1650, .ammoPrice = 800, .inSearchBox = true,
     .bigGunSprite = "defaultBigGunSprite",
     .shotSound = "shotgunShot", .reloadStartSound = "shotgunReloadStart", .reloadEndSound = "shotgunReloadEnd",
     .emptySound = "shotgunEmpty",
     .heldSprite = "shotgun_held", .floorSprite = "shotgun_floor", .iconSprite = "shotgun_icon"},
    {.name = "Laser Gun",
     .core = {3, 50, 250, 2.0f, 0.1f, kBigGun},
     .modes = {.equipWeaponTime = 1, .screenShakeMagnitude = 0.7f, .gunShootingColor = kRed, .bulletTrailColor = kRed},
     .upgrade = WeaponUpgrade{5, 75, 425, {}, "BlueLaser"},
     .weaponPrice = 3000, .ammoPrice = 1500,
     .bigGunSprite = "laserGunSprite",
     .shotSound = "laserShot", .reloadStartSound = "laserReloadStart", .reloadEndSound = "laserReloadEnd",
     .emptySound = "laserGunEmpty",
     .heldSprite = "laser_gun_held", .floorSprite = "laser_gun_floor", .iconSprite = "laser_gun_icon"},
    {.name = "Bow",
     .core = {10, 1, 49, 1.5f, 0.5f, kBigGun},
     .modes = {.equipWeaponTime = 0.5f, .bulletType = "Arrow", .chargeWeapon = true},
     .upgrade = WeaponUpgrade{10, 1, 100, {}, "Rocket"},
     .selfLoading = true,
     .weaponPrice = 1200, .ammoPrice = 600,
     .bigGunSprite = "bowSprite",
     .shotSound = "bowShot", .reloadStartSound = "bowReloadStart", .reloadEndSound = "bowReloadEnd",
     .emptySound = "bowEmpty",
     .heldSprite = "bow_held", .floorSprite = "bow_floor", .iconSprite = "bow_icon"},
    {.name = "Bazooka",
     .core = {20, 1, 24, 1.5f, 0.5f, kBigGun},
     .modes = {.screenShakeMagnitude = 0.85f, .bulletType = "Rocket"},
     .upgrade = WeaponUpgrade{20, 1, 9, {}, {}},
     .weaponPrice = 1250, .ammoPrice = 600,
     .bigGunSprite = "bazookaSprite",
     .shotSound = "bazookaShot", .reloadStartSound = "launcherReloadStart", .reloadEndSound = "launcherReloadEnd",
     .emptySound = "bazookaEmpty",
     .heldSprite = "bazooka_held", .floorSprite = "bazooka_floor", .iconSprite = "bazooka_icon"},
    {.name = "Revolver",
     .core = {2.5f, 6, 128, 1.25f, 0.05f, kSmallGun},
     .modes = {.equipWeaponTime = 0.3f, .screenShakeMagnitude = 0.25f, .instaShoot = true},
     .upgrade = WeaponUpgrade{6, 12, 288, {}, "RicochetBullet"},
     .weaponPrice = 1400, .ammoPrice = 700,
     .shotSound = "revolverShot", .reloadStartSound = "revolverReloadStart", .reloadEndSound = "revolverReloadEnd",
     .emptySound = "revolverEmpty",
     .heldSprite = "revolver_held", .floorSprite = "revolver_floor", .iconSprite = "revolver_icon"},
    {.name = "Burst Gun",
     .core = {2, 25, 225, 2.0f, 0.75f, kBigGun},
     .modes = {.screenShakeMagnitude = 0.75f, .burstWeapon = true},
     .upgrade = WeaponUpgrade{2, 50, 350, {}, {}},
     .weaponPrice = 1500, .ammoPrice = 750,
     .bigGunSprite = "defaultBigGunSprite",
     .shotSound = "burstGunShot", .reloadStartSound = "handgunReloadStart", .reloadEndSound = "handgunReloadEnd",
     .emptySound = "burstGunEmpty",
     .heldSprite = "burst_gun_held", .floorSprite = "burst_gun_floor", .iconSprite = "burst_gun_icon"},
    {.name = "50. Cal",
     .core = {7, 7, 64, 1.75f, 0.28f, kSmallGun},
     .modes = {.equipWeaponTime = 0.75f, .screenShakeMagnitude = 0.8f, .useWeaponAccuracy = true, .weaponMaxAccuracy = 40},
     .upgrade = WeaponUpgrade{12, 14, 236, {}, "GreyBullet"},
     .weaponPrice = 1500, .ammoPrice = 750,
     .shotSound = "cal50Shot", .reloadStartSound = "rifleReloadStart", .reloadEndSound = "rifleReloadEnd",
     .emptySound = "cal50Empty",
     .heldSprite = "cal50_held", .floorSprite = "cal50_floor", .iconSprite = "cal50_icon"},
    {.name = "Light Machine Gun",
     .core = {1.5f, 80, 320, 3.0f, 0.6f, kBigGun},
     .modes = {.equipWeaponTime = 1.25f, .screenShakeMagnitude = 0.8f, .useWeaponAccuracy = true, .weaponMaxAccuracy = 20,
               .slowStartWeapon = true, .slowStartMaxReduce = 0.45f},
     .upgrade = WeaponUpgrade{1, 120, 680, {}, {}},
     .weaponPrice = 1750, .ammoPrice = 800,
     .bigGunSprite = "defaultBigGunSprite",
     .shotSound = "lightMachineGunShot", .reloadStartSound = "rifleReloadStart", .reloadEndSound = "rifleReloadEnd",
     .emptySound = "lightMachineGunEmpty",
     .heldSprite = "light_machine_gun_held", .floorSprite = "light_machine_gun_floor", .iconSprite = "light_machine_gun_icon"},
    {.name = "Sawed Off",
     .core = {0.75f, 2, 98, 1.0f, 0.1f, kBigGun},
     .modes = {.screenShakeMagnitude = 0.85f, .instaShoot = true},
     .upgrade = WeaponUpgrade{1.5f, 4, 196, {}, {}},
     .pelletFan = true,
     .weaponPrice = 1500, .ammoPrice = 750,
     .bigGunSprite = "defaultBigGunSprite",
     .shotSound = "sawedOffShot", .reloadStartSound = "shotgunReloadStart", .reloadEndSound = "shotgunReloadEnd",
     .emptySound = "sawedOffEmpty",
     .heldSprite = "sawed_off_held", .floorSprite = "sawed_off_floor", .iconSprite = "sawed_off_icon"},
    {.name = "Katana",
     .core = {3, 1, 0, 1.0f, 0.25f, kMelee},
     .modes = {.equipWeaponTime = 0.65f, .screenShakeMagnitude = 0, .meleeWeapon = true, .meleeSwingSpeed = 6,
               .canUseAutoAim = false},
     .upgrade = WeaponUpgrade{6, 1, 0, {}, {}},
     .weaponPrice = 1700, .inSearchBox = true,
     .heldSprite = "katana_held", .floorSprite = "katana_floor", .iconSprite = "katana_icon"},
    {.name = "Baseball Bat",
     .core = {7, 1, 0, 1.0f, 0.25f, kMelee},
     .modes = {.equipWeaponTime = 0.65f, .screenShakeMagnitude = 0, .chargeWeapon = true, .meleeWeapon = true,
               .meleeSwingSpeed = 6, .canUseAutoAim = false},
     .upgrade = WeaponUpgrade{6, 1, 0, {}, {}},
     .weaponPrice = 1500,
     .heldSprite = "baseball_bat_held", .floorSprite = "baseball_bat_floor", .iconSprite = "baseball_bat_icon"},
    {.name = "Grenade Launcher",
     .core = {0, 6, 34, 1.85f, 1.2f, kBigGun},
     .modes = {.screenShakeMagnitude = 0.6f, .bulletType = "Grenade", .canUseAutoAim = false},
     .weaponPrice = 1500, .ammoPrice = 900,
     .bigGunSprite = "defaultBigGunSprite",
     .shotSound = "grenadeLauncherShot", .reloadStartSound = "launcherReloadStart", .reloadEndSound = "launcherReloadEnd",
     .emptySound = "grenadeLauncherEmpty",
     .heldSprite = "grenade_launcher_held", .floorSprite = "grenade_launcher_floor", .iconSprite = "grenade_launcher_icon"},
    {.name = "Flamethrower",
     .core = {1, 80, 320, 3.0f, 0.15f, kBigGun},
     .modes = {.screenShakeMagnitude = 0, .holdShootGun = true, .canUseAutoAim = false},
     .weaponPrice = 1800, .ammoPrice = 900,
     .bigGunSprite = "flamethrowerSprite",
     .shotSound = "flamethrowerShot", .reloadStartSound = "flamethrowerReloadStart", .reloadEndSound = "flamethrowerReloadEnd",
     .emptySound = "flamethrowerEmpty",
     .heldSprite = "flamethrower_held", .floorSprite = "flamethrower_floor", .iconSprite = "flamethrower_icon"},
}};
  // The array size is part of its type: one row too many fails to compile, while one too few
  // leaves a nameless row of defaults at the end, which findWeapon("") would then find. Change the
  // 17 in both places when adding or removing a row.
  return kWeapons;
}

// Letters and digits only, lower case: "sawed-off" and "SawedOff" meet here.
std::string looseSpelling(std::string_view name) {
  // Dots and spaces simply disappear: "50. Cal" gives "50cal", and "--" gives an empty string,
  // which weaponNameProblem tests for.
  std::string out;
  // The casts to unsigned char are needed because isalnum and tolower are undefined for negative
  // values other than EOF, which a plain char can hold for non-ASCII bytes.
  for (char ch : name)
    if (std::isalnum(static_cast<unsigned char>(ch))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

}  // namespace

// The span views the static table and owns nothing, so it can be copied and kept. Its order is the
// row order above, which is also the order of the names in weaponNameProblem's message.
std::span<const WeaponDefinition> weaponCatalogue() { return table(); }

// A plain scan in table order: "Pistol" is found, "pistol" is not. The pointer leads into the
// static table, which is why WeaponController can keep it in a slot as its definition. Callers
// treat null differently: setWeapon leaves the previous core values in place, while
// checkLoadedState replaces the name or clears the slot.
const WeaponDefinition* findWeapon(std::string_view name) {
  for (const WeaponDefinition& w : table())
    if (w.name == name) return &w;
  return nullptr;
}

// An empty result is the go-ahead; setWeaponByName and addWeaponByName throw anything else as an
// error. Only catalogue names pass, so a wall box's "Random" is reported as a problem too and has
// to be turned into a real name first.
std::string weaponNameProblem(std::string_view name) {
  if (findWeapon(name)) return {};
  std::string message = "no weapon \"" + std::string(name) + "\"";
  std::string loose = looseSpelling(name);
  // Case, spaces and punctuation are forgiven, typing errors are not: "sawed-off" and "Sawed Off"
  // both loosen to "sawedoff", so the hint appears, while "Pistl" matches no row and gets the full
  // list. The first match wins, so a new weapon whose loosened name equals that of an earlier row
  // would not be suggested.
  for (const WeaponDefinition& w : table())
    if (!loose.empty() && looseSpelling(w.name) == loose) return message + " (did you mean \"" + std::string(w.name) + "\"?)";
  message += " (weapons:";
  // The first row is recognised by its address, the start of the array, and gets a space instead
  // of a comma. Taking the names from the table keeps the message in step with the rows.
  for (const WeaponDefinition& w : table()) message += (&w == table().data() ? " \"" : ", \"") + std::string(w.name) + "\"";
  return message + ")";
}

}  // namespace game
