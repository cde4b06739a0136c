// The weapon controller's slots: applying a catalogue row, attachments,
// switching, taking a weapon, refills and the restore of a saved game.
// Its per-frame firing is in weapon_firing.cpp.
#include "game/weapons/weapon_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/engine.h"
#include "engine/components/sprite_renderer.h"
#include "game/player/player_script.h"
#include "game/weapons/fire_modes.h"
#include "game/weapons/flamethrower.h"
#include "game/weapons/melee_weapon.h"
#include "game/weapons/shot_effects.h"

namespace game {

using eng::engine;

namespace {

void setActive(const eng::EntityRef& ref, bool on) {
  if (eng::Entity* e = ref.get()) e->setActive(on);
}

const FireMode& chooseFireMode(const WeaponModes& m) {
  if (m.meleeWeapon) return m.chargeWeapon ? chargedMeleeSwing() : meleeSwing();
  if (m.holdShootGun) return holdToFire();
  if (m.chargeWeapon) return chargeFire();
  if (m.burstWeapon) return burstFire();
  if (m.slowStartWeapon) return slowStartFire();
  if (m.instaShoot) return instaShootFire();
  return automaticFire();
}

}  // namespace

void WeaponController::describe(eng::ClassBuilder& c) {
  using W = WeaponController;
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
    c.fieldAt<W>(activeName, [member](W& w) -> F& { return w.active.attachments.*member; });
    c.fieldAt<W>(secondName, [member](W& w) -> F& { return w.second.attachments.*member; });
  };
  attachment("laserSights", "secondWeaponLaserSights", &WeaponAttachments::laserSights);
  attachment("extendedMag", "secondWeaponExtendedMag", &WeaponAttachments::extendedMag);
  attachment("grip", "secondWeaponGrip", &WeaponAttachments::grip);
  attachment("shotgunChoke", "secondWeaponChoke", &WeaponAttachments::shotgunChoke);
  attachment("damageBoost", "secondWeaponDamageBoost", &WeaponAttachments::damageBoost);
  attachment("reloadSpeedUpgrade", "secondWeaponReloadSpeedUpgrade", &WeaponAttachments::reloadSpeedUpgrade);
  attachment("damageBoostLvl", "secondWeaponDamageBoostLvl", &WeaponAttachments::damageBoostLvl);
  attachment("extendedMagLvl", "secondWeaponExtendedMagLvl", &WeaponAttachments::extendedMagLvl);
  attachment("reloadSpeedLvl", "secondWeaponReloadSpeedLvl", &WeaponAttachments::reloadSpeedLvl);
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
      .field("reloadStartSound", &W::reloadStartSound)
      .field("reloadEndSound", &W::reloadEndSound)
      .field("sndEquipWeapon", &W::sndEquipWeapon)
      .field("shotVolume", &W::shotVolume)
      .saved({"activeWeapon", "secondWeapon", "currentBulletsInMagazine", "magazineSize", "totalBullets",
              "maxTotalBullets", "secondWeaponCurrentBulletsInMagazine", "secondWeaponMaxTotalBullets",
              "secondWeaponMaxBullets", "laserSights", "extendedMag", "grip", "shotgunChoke", "damageBoost",
              "reloadSpeedUpgrade", "damageBoostLvl", "extendedMagLvl", "reloadSpeedLvl", "secondWeaponLaserSights",
              "secondWeaponExtendedMag", "secondWeaponGrip", "secondWeaponChoke", "secondWeaponDamageBoost",
              "secondWeaponReloadSpeedUpgrade", "secondWeaponDamageBoostLvl", "secondWeaponExtendedMagLvl",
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
GRUBBLES_COMPONENT(WeaponController)

// --- Applying a weapon ---------------------------------------------------------

void WeaponController::resetToDefaults() {
  // The spread limit is not reset: every spread weapon writes its own.
  float maxAccuracy = modes.weaponMaxAccuracy;
  modes = WeaponModes{};
  modes.weaponMaxAccuracy = maxAccuracy;
  reloading = false;
  equippingWeapon = false;
  meleeSwinging = false;
  holdingGunShooting = false;
  burstBulletsLeft = 0;
  slowStartCharge = 0;
  shotgunAccuracy = 1;
  for (const eng::EntityRef* blade : {&katana, &bat})
    if (eng::Entity* e = blade->get()) {
      if (auto* melee = e->get<MeleeWeapon>(); melee && melee->swinging) melee->setSwinging(false, modes.meleeSwingSpeed);
      e->setActive(false);
    }
  if (Flamethrower* f = flame()) f->setFiring(false);
  setActive(flamethrowerObj, false);
}

MeleeWeapon* WeaponController::activeMeleeWeapon() const {
  if (!modes.meleeWeapon) return nullptr;
  eng::Entity* e = (modes.chargeWeapon ? bat : katana).get();
  return e ? e->get<MeleeWeapon>() : nullptr;
}

Flamethrower* WeaponController::flame() const {
  eng::Entity* e = flamethrowerObj.get();
  return e ? e->get<Flamethrower>() : nullptr;
}

void WeaponController::setWeapon(const std::string& name) {
  // A charge belongs to the weapon that built it; another weapon starts from none.
  if (name != active.weapon) chargeWeaponCharge = 0;
  resetToDefaults();
  if (const WeaponDefinition* def = findWeapon(name)) {
    active.weapon = def->name;
    active.definition = def;
    core = def->core;
    modes = def->modes;
    if (active.upgraded && def->upgrade) {
      const WeaponUpgrade& u = *def->upgrade;
      core.attackDamage = u.attackDamage;
      core.magazineSize = u.magazineSize;
      core.maxTotalBullets = u.maxTotalBullets;
      if (u.fireRate) core.fireRate = *u.fireRate;
      if (u.bulletType) modes.bulletType = *u.bulletType;
    }
    active.magazineSize = core.magazineSize;
    active.maxTotalBullets = core.maxTotalBullets;
  }
  active.magazine = active.magazineSize;
  active.reserve = active.maxTotalBullets;
  defaultMaxBullets = active.maxTotalBullets;
  if (!switchingWeapons) applyAttachments();
  applySkillBonuses();
  fireMode_ = &chooseFireMode(modes);
  showWeapon();
  if (!refreshingWeapon) startDraw();
}

void WeaponController::setWeaponByName(const std::string& name) {
  if (std::string problem = weaponNameProblem(name); !problem.empty()) throw std::runtime_error(problem);
  setWeapon(name);
}

void WeaponController::addWeaponByName(std::string name, bool loadingSave) {
  if (std::string problem = weaponNameProblem(name); !problem.empty()) throw std::runtime_error(problem);
  addWeapon(std::move(name), loadingSave);
}

void WeaponController::applyAttachments() {
  const WeaponAttachments& a = active.attachments;
  setActive(laserSightsObj, a.laserSights);
  if (a.laserSights) modes.weaponMaxAccuracy *= 0.5f;
  if (a.extendedMag) {
    // Whole-number arithmetic, truncating: a Pistol's 15 grows by 7 per level.
    active.maxTotalBullets = defaultMaxBullets + (defaultMaxBullets * a.extendedMagLvl) / 2;
    active.magazineSize = active.magazineSize + (active.magazineSize * a.extendedMagLvl) / 2;
    if (!switchingWeapons) {
      active.magazine = active.magazineSize;
      active.reserve = active.maxTotalBullets;
    }
  }
  if (a.grip) modes.weaponMaxAccuracy *= 0.5f;
  if (a.shotgunChoke) shotgunAccuracy = 0.5f;
  if (a.damageBoost) core.attackDamage *= 1 + 0.5f * static_cast<float>(a.damageBoostLvl);
  if (a.reloadSpeedUpgrade) core.reloadTime *= 1 - 0.1f * static_cast<float>(a.reloadSpeedLvl);
}

void WeaponController::applySkillBonuses() {
  core.attackDamage += 0.1f * static_cast<float>(damagePoints);
  float quicker = 1 - 0.015f * static_cast<float>(speedPoints);
  core.reloadTime *= quicker;
  modes.equipWeaponTime *= quicker;
}

eng::Entity* WeaponController::firePoint() const { return activeFirePoint_.get(); }

void WeaponController::showWeapon() {
  const bool melee = core.renderWeaponHand == kMelee;
  const bool big = core.renderWeaponHand == kBigGun;
  if (modes.meleeWeapon) {
    // The blade and the bat are entities of their own under the hands; the
    // bat is the melee weapon that charges.
    setActive(modes.chargeWeapon ? bat : katana, true);
  }
  if (MeleeWeapon* melee = activeMeleeWeapon()) melee->setAttackDamage(core.attackDamage);
  if (modes.holdShootGun) {
    setActive(flamethrowerObj, true);
    if (Flamethrower* f = flame()) f->setAttackDamage(core.attackDamage);
  }
  activeFirePoint_ = big ? bigGunFirePoint : smallGunFirePoint;
  setActive(aimingLines, !melee && !modes.holdShootGun);
  if (eng::Entity* held = heldWeapon.get()) {
    auto* sprite = held->get<eng::SpriteRenderer>();
    bool hasSprite = active.definition && !active.definition->heldSprite.empty();
    held->setActive(hasSprite && !modes.meleeWeapon);
    if (sprite && hasSprite) sprite->setSprite(std::string(active.definition->heldSprite));
    // The grip puts the back of the weapon in the hands: the sprite's middle
    // sits half its length ahead of that.
    if (sprite && hasSprite) {
      eng::Vec2 back = big ? eng::Vec2{0.04f, 0.01f} : eng::Vec2{0, 0.09f};
      const eng::SpriteInfo* info = sprite->info();
      float length = info ? info->worldSize.y : 0.2f;
      held->setLocalPosition({back.x, back.y + length / 2});
    }
  }
  if (eng::Entity* trail = bulletTrail.get())
    if (auto* t = trail->get<MoveTrailScript>()) t->setColor(modes.bulletTrailColor);
  if (eng::Entity* holder = pelletTrails.get())
    for (eng::Entity* child : holder->children())
      if (auto* t = child->get<MoveTrailScript>()) t->setColor(modes.gunShootingColor);
  setActive(chargeBar, modes.chargeWeapon);
}

void WeaponController::startDraw() {
  equippingWeapon = true;
  equipWeaponTimer = playTimer();
  playSound(sndEquipWeapon, 0.75f);
}

// --- Refresh and attachments -----------------------------------------------------

void WeaponController::refresh(bool fillToCapacity) {
  int magazine = active.magazine, reserve = active.reserve;
  bool drawingNow = equippingWeapon;
  refreshingWeapon = true;
  setWeapon(active.weapon);
  refreshingWeapon = false;
  equippingWeapon = drawingNow;
  if (!fillToCapacity) {
    active.magazine = magazine;
    active.reserve = reserve;
  }
}

void WeaponController::refreshWeaponStats() { refresh(false); }

void WeaponController::setDamageBoost(bool on, int level) {
  active.attachments.damageBoost = on;
  active.attachments.damageBoostLvl = std::clamp(level, 0, kMaxUpgradeLevel);
  refresh(false);
}

void WeaponController::setExtendedMag(bool on, int level) {
  active.attachments.extendedMag = on;
  active.attachments.extendedMagLvl = std::clamp(level, 0, kMaxUpgradeLevel);
  refresh(true);
}

void WeaponController::setLaserSights(bool on) {
  active.attachments.laserSights = on;
  refresh(false);
}

void WeaponController::setGrip(bool on) {
  active.attachments.grip = on;
  refresh(false);
}

void WeaponController::setShotgunChoke(bool on) {
  active.attachments.shotgunChoke = on;
  refresh(false);
}

void WeaponController::setReloadSpeedUpgrade(bool on, int level) {
  active.attachments.reloadSpeedUpgrade = on;
  active.attachments.reloadSpeedLvl = std::clamp(level, 0, kMaxUpgradeLevel);
  refresh(false);
}

void WeaponController::setAttachmentsVars(bool laserSights, bool extendedMag, bool grip, bool shotgunChoke,
                                          bool damageBoost, int damageBoostLvl, int extendedMagLvl,
                                          bool reloadSpeedUpgrade, int reloadSpeedLvl) {
  active.attachments = {laserSights,
                        extendedMag,
                        grip,
                        shotgunChoke,
                        damageBoost,
                        reloadSpeedUpgrade,
                        std::clamp(damageBoostLvl, 0, kMaxUpgradeLevel),
                        std::clamp(extendedMagLvl, 0, kMaxUpgradeLevel),
                        std::clamp(reloadSpeedLvl, 0, kMaxUpgradeLevel)};
  refresh(false);
}

void WeaponController::setBullets(int magazine, int reserve) {
  active.magazine = std::max(0, magazine);
  active.reserve = std::max(0, reserve);
}

// --- Two slots -------------------------------------------------------------------

void WeaponController::switchWeapon() {
  if (AmountOfWeapons != 2) return;
  switchingWeapons = true;
  std::swap(active.upgraded, second.upgraded);
  second.magazineSize = active.magazineSize;
  WeaponSlot was = active;
  setWeapon(second.weapon);
  active.magazine = second.magazine;
  active.reserve = second.reserve;
  active.maxTotalBullets = second.maxTotalBullets;
  second.weapon = was.weapon;
  second.definition = was.definition;
  second.magazine = was.magazine;
  second.reserve = was.reserve;
  second.maxTotalBullets = was.maxTotalBullets;
  std::swap(active.attachments, second.attachments);
  applyAttachments();
  switchingWeapons = false;
}

void WeaponController::addWeapon(std::string weaponToAdd, bool loadingSave) {
  if (AmountOfWeapons == 2) {
    dropActiveWeapon();
  } else {
    AmountOfWeapons = 2;
    switchWeapon();
  }
  if (!loadingSave) {
    active.attachments = {};
    refreshWeaponStats();
  }
  setWeapon(weaponToAdd);
}

void WeaponController::dropActiveWeapon() {
  auto& templates = engine().templates;
  if (!player_ || !templates.contains(droppedWeapon)) return;
  const WeaponAttachments& a = active.attachments;
  eng::SpawnOptions o;
  o.position = player_->entity().position();
  // Field names of the pick-up (DroppedWeapon), found on whichever of its components declares them.
  o.overrides = {{"weaponName", active.weapon},
                 {"currentBulletsInMagazine", active.magazine},
                 {"totalBullets", active.reserve},
                 {"laserSights", a.laserSights},
                 {"extendedMag", a.extendedMag},
                 {"grip", a.grip},
                 {"shotgunChoke", a.shotgunChoke},
                 {"damageBoost", a.damageBoost},
                 {"reloadSpeedUpgrade", a.reloadSpeedUpgrade},
                 {"damageBoostLvl", a.damageBoostLvl},
                 {"extendedMagLvl", a.extendedMagLvl},
                 {"reloadSpeedLvl", a.reloadSpeedLvl},
                 {"dropped", true},
                 {"push", true}};
  templates.spawn(world(), droppedWeapon, o);
}

void WeaponController::ammoBox() {
  active.reserve = active.maxTotalBullets + active.magazineSize - active.magazine;
  if (!second.empty()) second.reserve = second.maxTotalBullets + second.magazineSize - second.magazine;
}

void WeaponController::setNextFire(float t) {
  nextFire = player_ && player_->speedBoostActive ? t - core.fireRate / speedBoost() : t;
}

void WeaponController::setWeaponSwinging(bool on) {
  meleeSwinging = on;
  if (MeleeWeapon* melee = activeMeleeWeapon()) melee->setSwinging(on, modes.meleeSwingSpeed);
}

void WeaponController::stopReloading() { reloading = false; }

float WeaponController::speedBoost() const {
  if (!player_ || !player_->speedBoostActive || !(player_->speedBoostMultiplier > 0)) return 1;
  return player_->speedBoostMultiplier;
}

// --- Start ----------------------------------------------------------------------

void WeaponController::checkLoadedState() {
  // A saved game is outside data: names without a row and levels out of the
  // machine's range are put right before anything uses them.
  if (!findWeapon(active.weapon)) active.weapon = "Pistol";
  if (!second.empty() && !findWeapon(second.weapon)) second = WeaponSlot{};
  for (WeaponSlot* slot : {&active, &second}) {
    WeaponAttachments& a = slot->attachments;
    for (int* level : {&a.damageBoostLvl, &a.extendedMagLvl, &a.reloadSpeedLvl})
      *level = std::clamp(*level, 0, kMaxUpgradeLevel);
    slot->magazine = std::max(0, slot->magazine);
    slot->reserve = std::max(0, slot->reserve);
  }
}

void WeaponController::onStart() {
  eng::Entity* playerEntity = world().findWithTag("Player");
  player_ = playerEntity ? playerEntity->get<PlayerScript>() : nullptr;
  activeFirePoint_ = smallGunFirePoint;
  if (player_) {
    damagePoints = player_->damagePoints;
    speedPoints = player_->speedPoints;
  }
  hitMask_ = ~engine().physics.layerMask(notToHit);

  checkLoadedState();
  // Saved counts are used only when the weapon in hand had rounds in both.
  bool restoreCounts = active.magazine != 0 && active.reserve != 0;
  WeaponSlot savedActive = active, savedSecond = second;
  if (!second.empty()) {
    setWeapon(active.weapon);
    addWeapon(second.weapon, true);
    switchWeapon();
  }
  setWeapon(active.weapon);
  if (restoreCounts) {
    active.magazine = std::min(savedActive.magazine, active.magazineSize);
    // A refill may stock a magazine's worth above the reserve capacity.
    active.reserve = std::min(savedActive.reserve, active.maxTotalBullets + active.magazineSize);
    second.magazine = std::min(savedSecond.magazine, second.magazineSize);
    second.reserve = std::min(savedSecond.reserve, second.maxTotalBullets + second.magazineSize);
  }
}

}  // namespace game
