// The weapon controller's declaration: every field under the name maps, the
// console and the saved game use, what the auto-save writes, and the
// operations content and the console may call.
#include "game/weapons/weapon_controller.h"

namespace game {

// Builds the controller's table of names in one pass over the class builder: the two weapon slots
// first, then their attachments through a local helper, then catalogue values, firing state and
// scene links, and last the saved list and the operations. Names are flat although the data is
// nested, so an outside name such as "fireRate" leads into a sub-struct here, and moving a member
// between structs needs a change in this function but not in the content. Names are plain strings
// that the compiler can't check, so a renamed field must be changed in its declaration and in the
// saved list together.
void WeaponController::describe(eng::ClassBuilder& c) {
  using W = WeaponController;
  // Each slot field is given as two member pointers, first the slot and then the member inside it,
  // so both slots share one struct and differ just by prefix. Mind the second slot's reserve
  // names, which don't mirror the first's: "secondWeaponMaxTotalBullets" is the rounds in reserve,
  // the partner of "totalBullets", while "secondWeaponMaxBullets" is the reserve capacity, the
  // partner of "maxTotalBullets". Pairing them by spelling would swap a count with its limit.
  c.field("activeWeapon", &W::active, &WeaponSlot::weapon)
      .field("currentBulletsInMagazine", &W::active, &WeaponSlot::magazine)
      .field("totalBullets", &W::active, &WeaponSlot::reserve)
      .field("magazineSize", &W::active, &WeaponSlot::magazineSize)
      .field("maxTotalBullets", &W::active, &WeaponSlot::maxTotalBullets)
      .field("weaponUpgraded", &W::active, &WeaponSlot::upgraded)
      .field("defaultMaxBullets", &W::defaultMaxBullets)
      .field("secondWeapon", &W::second, &WeaponSlot::weapon)
      .field("secondWeaponCurrentBulletsInMagazine", &W::second, &WeaponSlot::magazine)
      .field("secondWeaponMaxTotalBullets", &W::second, &WeaponSlot::reserve)
      .field("secondWeaponMaxBullets", &W::second, &WeaponSlot::maxTotalBullets)
      .field("secondWeaponMagazineSize", &W::second, &WeaponSlot::magazineSize)
      .field("secondWeaponUpgraded", &W::second, &WeaponSlot::upgraded)
      .field("AmountOfWeapons", &W::AmountOfWeapons);
  // Attachments of each slot, under the names the saved game uses.
  auto attachment = [&c]<class F>(const char* activeName, const char* secondName, F WeaponAttachments::*member) {
    // Attachments lie one level deeper than the slot members above, so an accessor function walks
    // the path instead of a pair of member pointers. The explicit F& return type matters: without
    // it the lambda would return a copy, and a write through the name would be lost. The member
    // pointer is captured by value, so the accessor doesn't depend on the helper's parameter once
    // the helper has returned.
    c.fieldAt<W>(activeName, [member](W& w) -> F& { return w.active.attachments.*member; });
    // Same member, other slot: for the grip, "grip" reaches active.attachments.grip and
    // "secondWeaponGrip" reaches second.attachments.grip. The name is tied to the slot and not to
    // a weapon, so after a switch it reads whatever that slot holds then.
    c.fieldAt<W>(secondName, [member](W& w) -> F& { return w.second.attachments.*member; });
  };
  // The helper's F is deduced from the member pointer, so the same helper serves the on/off
  // attachments and the numeric levels further down.
  attachment("laserSights", "secondWeaponLaserSights", &WeaponAttachments::laserSights);
  // The extended magazine is two separate values, this switch and "extendedMagLvl" below;
  // setExtendedMag takes both together.
  attachment("extendedMag", "secondWeaponExtendedMag", &WeaponAttachments::extendedMag);
  attachment("grip", "secondWeaponGrip", &WeaponAttachments::grip);
  // The second slot's name is "secondWeaponChoke", without "Shotgun", and the saved list spells it
  // the same way. Building it from the prefix and the first name would give a name that isn't
  // declared.
  attachment("shotgunChoke", "secondWeaponChoke", &WeaponAttachments::shotgunChoke);
  // This is the weapon's own attachment, kept per slot and saved. The timed double damage is a
  // different field, doubleDamageModifier, which belongs to the controller and isn't in the saved
  // list.
  attachment("damageBoost", "secondWeaponDamageBoost", &WeaponAttachments::damageBoost);
  attachment("reloadSpeedUpgrade", "secondWeaponReloadSpeedUpgrade", &WeaponAttachments::reloadSpeedUpgrade);
  // Levels are declared apart from their switches, so setting a level by name leaves the switch as
  // it was.
  attachment("damageBoostLvl", "secondWeaponDamageBoostLvl", &WeaponAttachments::damageBoostLvl);
  attachment("extendedMagLvl", "secondWeaponExtendedMagLvl", &WeaponAttachments::extendedMagLvl);
  attachment("reloadSpeedLvl", "secondWeaponReloadSpeedLvl", &WeaponAttachments::reloadSpeedLvl);
  // Values from core and modes are what setWeapon writes from the catalogue row, so an edit by
  // name lasts until a row is applied again. They stay out of the saved list, as do the timers and
  // charges; a new field is likewise left out until its name is added there. Among the operations,
  // "setWeapon" and "addWeapon" are bound to the private by-name versions, which refuse a name
  // without a catalogue row, whereas C++ callers of setWeapon and addWeapon get the plain ones.
  c.field("attackDamage", &W::core, &WeaponCore::attackDamage)
      .field("reloadTime", &W::core, &WeaponCore::reloadTime)
      .field("fireRate", &W::core, &WeaponCore::fireRate)
      .field("renderWeaponHand", &W::core, &WeaponCore::renderWeaponHand)
      .field("equipWeaponTime", &W::modes, &WeaponModes::equipWeaponTime)
      .field("screenShakeMagnitude", &W::modes, &WeaponModes::screenShakeMagnitude)
      .field("bulletType", &W::modes, &WeaponModes::bulletType)
      .field("useWeaponAccuracy", &W::modes, &WeaponModes::useWeaponAccuracy)
      .field("weaponMaxAccuracy", &W::modes, &WeaponModes::weaponMaxAccuracy)
      .field("instaShoot", &W::modes, &WeaponModes::instaShoot)
      .field("burstWeapon", &W::modes, &WeaponModes::burstWeapon)
      .field("slowStartWeapon", &W::modes, &WeaponModes::slowStartWeapon)
      .field("slowStartMaxReduce", &W::modes, &WeaponModes::slowStartMaxReduce)
      .field("chargeWeapon", &W::modes, &WeaponModes::chargeWeapon)
      .field("meleeWeapon", &W::modes, &WeaponModes::meleeWeapon)
      .field("meleeSwingSpeed", &W::modes, &WeaponModes::meleeSwingSpeed)
      .field("holdShootGun", &W::modes, &WeaponModes::holdShootGun)
      .field("canUseAutoAim", &W::modes, &WeaponModes::canUseAutoAim)
      .field("gunShootingColor", &W::modes, &WeaponModes::gunShootingColor)
      .field("bulletTrailColor", &W::modes, &WeaponModes::bulletTrailColor)
      .field("burstBulletsToShoot", &W::burstBulletsToShoot)
      .field("nextFire", &W::nextFire)
      .field("reloading", &W::reloading)
      .field("reloadingTime", &W::reloadingTime)
      .field("reloadSoundPlayed", &W::reloadSoundPlayed)
      .field("reloadPressed", &W::reloadPressed)
      .field("autoReload", &W::autoReload)
      .field("equippingWeapon", &W::equippingWeapon)
      .field("equipWeaponTimer", &W::equipWeaponTimer)
      .field("weaponAccuracy", &W::weaponAccuracy)
      .field("accuracyTimer", &W::accuracyTimer)
      .field("burstBulletsLeft", &W::burstBulletsLeft)
      .field("burstTimer", &W::burstTimer)
      .field("slowStartCharge", &W::slowStartCharge)
      .field("chargeWeaponCharge", &W::chargeWeaponCharge)
      .field("instaShootCanShoot", &W::instaShootCanShoot)
      .field("holdingGunShooting", &W::holdingGunShooting)
      .field("meleeSwinging", &W::meleeSwinging)
      .field("doubleDamageModifier", &W::doubleDamageModifier)
      .field("shotgunAccuracy", &W::shotgunAccuracy)
      .field("shotgunShotRotate", &W::shotgunShotRotate)
      .field("shootDirVector", &W::shootDirVector)
      .field("lastRayHit", &W::lastRayHit)
      .field("lastHitPoint", &W::lastHitPoint)
      .field("shotHits", &W::shotHits)
      .field("damagePoints", &W::damagePoints)
      .field("speedPoints", &W::speedPoints)
      .field("switchingWeapons", &W::switchingWeapons)
      .field("refreshingWeapon", &W::refreshingWeapon)
      .field("notToHit", &W::notToHit)
      .field("smallGunFirePoint", &W::smallGunFirePoint)
      .field("bigGunFirePoint", &W::bigGunFirePoint)
      .field("bulletTrail", &W::bulletTrail)
      .field("pelletTrails", &W::pelletTrails)
      .field("smallGunMuzzle", &W::smallGunMuzzle)
      .field("bigGunMuzzle", &W::bigGunMuzzle)
      .field("hitSparks", &W::hitSparks)
      .field("shellEjector", &W::shellEjector)
      .field("heldWeapon", &W::heldWeapon)
      .field("katana", &W::katana)
      .field("bat", &W::bat)
      .field("flamethrowerObj", &W::flamethrowerObj)
      .field("laserSightsObj", &W::laserSightsObj)
      .field("aimingLines", &W::aimingLines)
      .field("chargeBar", &W::chargeBar)
      .field("rocket", &W::rocket)
      .field("arrow", &W::arrow)
      .field("grenade", &W::grenade)
      .field("droppedWeapon", &W::droppedWeapon)
      .field("sndEquipWeapon", &W::sndEquipWeapon)
      .field("shotVolume", &W::shotVolume)
      .saved({"activeWeapon",
              "secondWeapon",
              "currentBulletsInMagazine",
              "magazineSize",
              "totalBullets",
              "maxTotalBullets",
              "secondWeaponCurrentBulletsInMagazine",
              "secondWeaponMaxTotalBullets",
              "secondWeaponMaxBullets",
              "laserSights",
              "extendedMag",
              "grip",
              "shotgunChoke",
              "damageBoost",
              "reloadSpeedUpgrade",
              "damageBoostLvl",
              "extendedMagLvl",
              "reloadSpeedLvl",
              "secondWeaponLaserSights",
              "secondWeaponExtendedMag",
              "secondWeaponGrip",
              "secondWeaponChoke",
              "secondWeaponDamageBoost",
              "secondWeaponReloadSpeedUpgrade",
              "secondWeaponDamageBoostLvl",
              "secondWeaponExtendedMagLvl",
              "secondWeaponReloadSpeedLvl"})
      .operation("setWeapon", &W::setWeaponByName)
      .operation("addWeapon", &W::addWeaponByName)
      .operation("switchWeapon", &W::switchWeapon)
      .operation("refreshWeaponStats", &W::refreshWeaponStats)
      .operation("setDamageBoost", &W::setDamageBoost)
      .operation("setExtendedMag", &W::setExtendedMag)
      .operation("setLaserSights", &W::setLaserSights)
      .operation("setGrip", &W::setGrip)
      .operation("setShotgunChoke", &W::setShotgunChoke)
      .operation("setReloadSpeedUpgrade", &W::setReloadSpeedUpgrade)
      .operation("setAttachmentsVars", &W::setAttachmentsVars)
      .operation("setBullets", &W::setBullets)
      .operation("ammoBox", &W::ammoBox)
      .operation("setDoubleDamageModifier", &W::setDoubleDamageModifier)
      .operation("setNextFire", &W::setNextFire)
      .operation("setWeaponSwinging", &W::setWeaponSwinging)
      .operation("stopReloading", &W::stopReloading)
      .operation("setReloadPressed", &W::setReloadPressed)
      .operation("setWeaponUpgraded", &W::setWeaponUpgraded)
      .operation("canWeaponUseAutoAim", &W::canWeaponUseAutoAim)
      .operation("getDamageLvl", &W::getDamageLvl)
      .operation("getExtendedMagLvl", &W::getExtendedMagLvl)
      .operation("isLaserSightPurchased", &W::isLaserSightPurchased)
      .operation("isGrip", &W::isGrip)
      .operation("isChoke", &W::isChoke)
      .operation("getReloadLvl", &W::getReloadLvl)
      .operation("isMeleeWeapon", &W::isMeleeWeapon)
      .operation("getCurrentBulletsInMagazine", &W::getCurrentBulletsInMagazine)
      .operation("getTotalBullets", &W::getTotalBullets)
      .operation("getReloadTime", &W::getReloadTime)
      .operation("isReloading", &W::isReloading)
      .operation("isWeaponUpgraded", &W::isWeaponUpgraded)
      .operation("getWeaponAccuracy", &W::getWeaponAccuracy)
      .operation("getRenderWeaponHand", &W::getRenderWeaponHand)
      .operation("isUsingWeaponAccuracy", &W::isUsingWeaponAccuracy)
      .operation("isChargeWeapon", &W::isChargeWeapon)
      .operation("getChargeWeaponCharge", &W::getChargeWeaponCharge)
      .operation("getNextFire", &W::getNextFire)
      .operation("getFireRate", &W::getFireRate);
}
// Goes with GRUBBLES_COMPONENT_BODY in the class. It stands inside namespace game so that the bare
// class name resolves, and in a source file so that its expansion isn't repeated by each file that
// includes the header.
GRUBBLES_COMPONENT(WeaponController)

}  // namespace game
