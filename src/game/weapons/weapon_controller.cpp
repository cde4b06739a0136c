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

// The pellet fan is tested first because both shotguns keep "Bullet" as their firing kind and
// would otherwise count as hitscan. setWeapon passes the kind after any upgrade, so an upgraded
// Bow comes in as "Rocket" and gets the rocket kind.
ShotKind chooseShotKind(const WeaponDefinition* def, const std::string& bulletType) {
  if (def && def->pelletFan) return ShotKind::PelletFan;
  static const std::pair<const char*, ShotKind> kKinds[] = {{"Bullet", ShotKind::Hitscan},
                                                            {"Rocket", ShotKind::Rocket},
                                                            {"Arrow", ShotKind::Arrow},
                                                            {"Grenade", ShotKind::Grenade}};
  for (const auto& [name, kind] : kKinds)
    if (bulletType == name) return kind;
  // The upgraded kinds ("GoldenBullet", "Laser", ...) have no flight yet: the
  // round, the sound and the interval still count.
  return ShotKind::Nothing;
}

// The order settles rows with several flags. The Baseball Bat is a melee weapon that charges, so
// melee must come before chargeWeapon or the bat would get the Bow's fire mode. The Light Machine
// Gun ends at slow start, the Revolver at insta-shoot, and the Pistol falls through to automatic.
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

// --- Applying a weapon ---------------------------------------------------------

void WeaponController::resetToDefaults() {
  // The spread limit is not reset: every spread weapon writes its own.
  float maxAccuracy = modes.weaponMaxAccuracy;
  modes = WeaponModes{};
  // The kept value matters only for a name without a row; otherwise setWeapon replaces all of
  // modes, this limit included.
  modes.weaponMaxAccuracy = maxAccuracy;
  reloading = false;
  equippingWeapon = false;
  meleeSwinging = false;
  holdingGunShooting = false;
  burstBulletsLeft = 0;
  slowStartCharge = 0;
  shotgunAccuracy = 1;
  // Both blades are put away because modes, just reset, no longer tells which one was in hand. For
  // the same reason the swing is ended with the default speed.
  for (const eng::EntityRef* blade : {&katana, &bat})
    if (eng::Entity* e = blade->get()) {
      if (auto* melee = e->get<MeleeWeapon>(); melee && melee->swinging)
        melee->setSwinging(false, modes.meleeSwingSpeed);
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
  // For a name with a row, the stats are rebuilt from that row rather than changed in place, so
  // calling this again does not stack upgrades, attachments or bonuses.
  resetToDefaults();
  if (const WeaponDefinition* def = findWeapon(name)) {
    active.weapon = def->name;
    active.definition = def;
    core = def->core;
    modes = def->modes;
    // The upgrade replaces the row's numbers and does not add to them: an upgraded Pistol does
    // 1.75 damage from a magazine of 30, at 0.4 s per shot instead of 0.25.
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
  // During a switch active.attachments still belongs to the weapon being put away, so switchWeapon
  // applies them itself after its swap.
  if (!switchingWeapons) applyAttachments();
  applySkillBonuses();
  fireMode_ = &chooseFireMode(modes);
  shotKind_ = chooseShotKind(active.definition, modes.bulletType);
  showWeapon();
  // A refresh keeps the weapon in hand, so it must not restart the draw or play its sound.
  if (!refreshingWeapon) startDraw();
}

void WeaponController::setWeaponByName(const std::string& name) {
  // Checked here because setWeapon accepts an unknown name quietly and keeps the previous weapon's
  // core values.
  if (std::string problem = weaponNameProblem(name); !problem.empty()) throw std::runtime_error(problem);
  setWeapon(name);
}

void WeaponController::addWeaponByName(std::string name, bool loadingSave) {
  if (std::string problem = weaponNameProblem(name); !problem.empty()) throw std::runtime_error(problem);
  addWeapon(std::move(name), loadingSave);
}

// Expects values setWeapon has just taken from the row; a second call on the same values would
// halve the spread again. An Uzi's 25 degrees become 12.5 with laser sights and 6.25 with the grip
// as well.
void WeaponController::applyAttachments() {
  const WeaponAttachments& a = active.attachments;
  setActive(laserSightsObj, a.laserSights);
  if (a.laserSights) modes.weaponMaxAccuracy *= 0.5f;
  if (a.extendedMag) {
    // Whole-number arithmetic, truncating: a Pistol's 15 grows by 7 per level.
    active.maxTotalBullets = defaultMaxBullets + (defaultMaxBullets * a.extendedMagLvl) / 2;
    // Multiplying before halving keeps the odd half until the end: level 2 gives a Pistol 15 + 30
    // / 2 = 30 rounds. Its reserve at level 1 is 285 + 142 = 427.
    active.magazineSize = active.magazineSize + (active.magazineSize * a.extendedMagLvl) / 2;
    // A switch restores the weapon's own counts, which a refill here would wipe out.
    if (!switchingWeapons) {
      active.magazine = active.magazineSize;
      active.reserve = active.maxTotalBullets;
    }
  }
  if (a.grip) modes.weaponMaxAccuracy *= 0.5f;
  if (a.shotgunChoke) shotgunAccuracy = 0.5f;
  if (a.damageBoost) core.attackDamage *= 1 + 0.5f * static_cast<float>(a.damageBoostLvl);
  // Level 2 cuts the Pistol's 1.5 s to 1.2 s.
  if (a.reloadSpeedUpgrade) core.reloadTime *= 1 - 0.1f * static_cast<float>(a.reloadSpeedLvl);
}

// Damage points add a flat 0.1 each. Speed points work as a factor: ten give 0.85, so a 1.5 s
// reload takes 1.275 s and a 0.5 s draw 0.425 s. The shot interval is left alone.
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
    // The catalogue gives blades a held sprite too, but in the hands they are shown by their own
    // entity.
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
  // setWeapon fills both counts, so they are saved here and put back unless the caller wants a
  // full weapon. The draw flag is saved because resetToDefaults clears it. A reload, burst or
  // wind-up under way is not saved and ends; a charge survives, because the weapon name stays the
  // same.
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
  // Unlike the other attachment setters this one fills the weapon, so the larger capacity comes
  // loaded.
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
  // Filled by position, switches first and levels after, which differs from the parameter order.
  // Two levels mixed up here would still compile.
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
  // Swapped before setWeapon, which reads active.upgraded to choose the incoming weapon's numbers.
  std::swap(active.upgraded, second.upgraded);
  second.magazineSize = active.magazineSize;
  // setWeapon overwrites and fills the active slot, so the outgoing weapon is copied first; its
  // magazine size has already gone to the second slot.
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
  // Only after this swap do the attachments match the weapon in hand. switchingWeapons is still
  // set, so applying them leaves the restored rounds alone.
  std::swap(active.attachments, second.attachments);
  applyAttachments();
  switchingWeapons = false;
}

// Taken by value on purpose: the weapon switch below rewrites the slot name a reference could point at.
void WeaponController::addWeapon(std::string weaponToAdd,
                                 bool loadingSave) {  // NOLINT(performance-unnecessary-value-param)
  if (AmountOfWeapons == 2) {
    // With both slots taken, the weapon in hand makes way. It is dropped before its attachments
    // are cleared below, since the pick-up copies them.
    dropActiveWeapon();
  } else {
    AmountOfWeapons = 2;
    // The switch parks the current weapon with its rounds and attachments, leaving the active slot
    // for setWeapon to overwrite at the end. The count must already be 2, or switchWeapon returns
    // at once.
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
  // Rounds missing from the magazine go into the reserve, so the total comes out the same: a
  // Pistol with 5 of 15 loaded gets 285 + 15 - 5 = 295, which makes 300 in all.
  active.reserve = active.maxTotalBullets + active.magazineSize - active.magazine;
  if (!second.empty()) second.reserve = second.maxTotalBullets + second.magazineSize - second.magazine;
}

void WeaponController::setNextFire(float t) {
  // A speed boost moves the time earlier by the shot interval divided by the multiplier: with t =
  // 10, an interval of 0.25 s and a multiplier of 2, nextFire is 9.875.
  nextFire = player_ && player_->getSpeedBoostActive() ? t - core.fireRate / speedBoost() : t;
}

void WeaponController::setWeaponSwinging(bool on) {
  meleeSwinging = on;
  if (MeleeWeapon* melee = activeMeleeWeapon()) melee->setSwinging(on, modes.meleeSwingSpeed);
}

void WeaponController::stopReloading() { reloading = false; }

float WeaponController::speedBoost() const {
  // Zero, negative and NaN multipliers also give 1, so setNextFire can divide by the result.
  if (!player_ || !player_->getSpeedBoostActive() || !(player_->getSpeedBoostMultiplier() > 0)) return 1;
  return player_->getSpeedBoostMultiplier();
}

// --- Start ----------------------------------------------------------------------

void WeaponController::checkLoadedState() {
  // A saved game is outside data: names without a row and levels out of the
  // machine's range are put right before anything uses them.
  if (!findWeapon(active.weapon)) active.weapon = "Pistol";
  // The active slot must hold a weapon and falls back to the Pistol; the second may be empty, so
  // it is cleared whole. Upper limits on the rounds wait until onStart knows the capacities.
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
  // Copied before the first setWeapon, whose skill bonuses read them.
  if (player_) {
    damagePoints = player_->damagePoints;
    speedPoints = player_->speedPoints;
  }
  hitMask_ = ~engine().physics.layerMask(notToHit);

  checkLoadedState();
  // Saved counts are used only when the weapon in hand had rounds in both.
  bool restoreCounts = active.magazine != 0 && active.reserve != 0;
  WeaponSlot savedActive = active, savedSecond = second;
  // With AmountOfWeapons still at 1, addWeapon parks the first weapon and takes the second, and
  // the last switch brings the first back to hand. The round trip gives the second slot its
  // definition and capacities, which the limits below read.
  if (!second.empty()) {
    setWeapon(active.weapon);
    addWeapon(second.weapon, true);
    switchWeapon();
  }
  setWeapon(active.weapon);
  if (restoreCounts) {
    // A saved count above capacity is cut down: 40 rounds in a plain Pistol become 15, and its
    // reserve is held to 285 + 15 = 300.
    active.magazine = std::min(savedActive.magazine, active.magazineSize);
    // A refill may stock a magazine's worth above the reserve capacity.
    active.reserve = std::min(savedActive.reserve, active.maxTotalBullets + active.magazineSize);
    second.magazine = std::min(savedSecond.magazine, second.magazineSize);
    second.reserve = std::min(savedSecond.reserve, second.maxTotalBullets + second.magazineSize);
  }
}

}  // namespace game
