#include "game/shops/weapon_box.h"

#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/components/sprite_renderer.h"
#include "engine/components/text_label.h"
#include "engine/core/content_error.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/entity.h"
#include "engine/storage/saves_service.h"
#include "game/common/names.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"
#include "game/shops/random_box_manager.h"
#include "game/shops/weapon_box_icons.h"
#include "game/shops/weapon_box_rules.h"
#include "game/weapons/weapon_controller.h"

namespace game {

using eng::engine;

namespace {
/// Volume of the random box's switch sound, 0..1.
constexpr float kSwitchVolume = 0.25f;

float gameClock() { return static_cast<float>(engine().time.gameClock()); }

void setActive(const eng::EntityRef& ref, bool on) {
  if (eng::Entity* e = ref.get()) e->setActive(on);
}
}  // namespace

void WeaponBoxScript::describe(eng::ClassBuilder& c) {
  c.field("weaponInside", &WeaponBoxScript::weaponInside)
      .field("useCustomCost", &WeaponBoxScript::useCustomCost)
      .field("pointCost", &WeaponBoxScript::pointCost)
      .field("ammoCost", &WeaponBoxScript::ammoCost)
      .field("randomBox", &WeaponBoxScript::randomBox)
      .field("meleeWeapon", &WeaponBoxScript::meleeWeapon)
      .field("turnedOn", &WeaponBoxScript::turnedOn)
      .field("inRange", &WeaponBoxScript::inRange)
      .field("randomBought", &WeaponBoxScript::randomBought)
      .field("randomWeaponName", &WeaponBoxScript::randomWeaponName)
      .field("justBoughtTimer", &WeaponBoxScript::justBoughtTimer)
      .field("firstTick", &WeaponBoxScript::firstTick)
      .field("closedBox", &WeaponBoxScript::closedBox)
      .field("openBox", &WeaponBoxScript::openBox)
      .field("pointer", &WeaponBoxScript::pointer)
      .field("glow", &WeaponBoxScript::glow)
      .field("weaponIconObject", &WeaponBoxScript::weaponIconObject)
      .field("weaponTextObject", &WeaponBoxScript::weaponTextObject)
      .field("boxIcon", &WeaponBoxScript::boxIcon)
      .field("switchEffect", &WeaponBoxScript::switchEffect)
      .field("sndSwitchSound", &WeaponBoxScript::sndSwitchSound)
      .operation("setInRange", &WeaponBoxScript::setInRange)
      .operation("setTurnedOn", &WeaponBoxScript::setTurnedOn)
      .operation("setRandomBought", &WeaponBoxScript::setRandomBought)
      .operation("getPointCost", &WeaponBoxScript::getPointCost)
      .operation("setPointCost", &WeaponBoxScript::setPointCost)
      .operation("getAmmoCost", &WeaponBoxScript::getAmmoCost)
      .operation("setAmmoCost", &WeaponBoxScript::setAmmoCost)
      .operation("getWeaponInside", &WeaponBoxScript::getWeaponInside)
      .operation("getJustBoughtTimer", &WeaponBoxScript::getJustBoughtTimer)
      .operation("setJustBoughtTimer", &WeaponBoxScript::setJustBoughtTimer);
}
GRUBBLES_COMPONENT(WeaponBoxScript)

// Map data is checked as the box is made, so a box that could never sell
// stops the load naming itself rather than failing at the first press.
void WeaponBoxScript::onCreate() {
  const std::string where = entity().name() + ": WeaponBoxScript";
  if (std::string problem = boxWeaponProblem(weaponInside); !problem.empty()) throw eng::ContentError(where, problem);
  if (useCustomCost && (pointCost < 0 || ammoCost < 0))
    throw eng::ContentError(where, "pointCost and ammoCost must be 0 or more");
  if (!sndSwitchSound.empty()) SoundManager::checkClip(sndSwitchSound, where);
  BoxPrices prices;
  catalogueBoxPrices(weaponInside, prices);
  // What the box is follows its weapon; only the prices may be the box's own.
  randomBox = prices.randomBox;
  meleeWeapon = prices.meleeWeapon;
  if (!useCustomCost) {
    pointCost = prices.pointCost;
    ammoCost = prices.ammoCost;
  }
}

void WeaponBoxScript::onStart() {
  if (eng::Entity* p = world().findWithTag(tags::kPlayer)) {
    player_ = p->get<PlayerScript>();
    if (eng::Entity* w = world().findWithTag("WeaponController"); w && w->isDescendantOf(p))
      weapons_ = w->get<WeaponController>();
  }
  if (WeaponBox_BoxIcon_Script* i = icon()) {
    i->showWeapon(weaponInside);
    // The group may have switched the box before its sign was shown.
    i->setTurnedOn(turnedOn);
  }
  // The group the box hangs in; a box outside any group reports to the map's one.
  if (eng::Entity* parent = entity().parent()) group_ = parent->get<RandomBoxManager>();
  if (!group_)
    if (eng::Entity* g = world().findWithTag("RandomBoxManager")) group_ = g->get<RandomBoxManager>();
  refreshText();
  showText(false);
  showPointer(false);
  setActive(glow, false);
  setActive(weaponIconObject, false);
}

WeaponBox_BoxIcon_Script* WeaponBoxScript::icon() const {
  eng::Entity* e = boxIcon.get();
  return e ? e->get<WeaponBox_BoxIcon_Script>() : nullptr;
}

bool WeaponBoxScript::weaponInHand() const { return weapons_ && weapons_->active.weapon == weaponInside; }

bool WeaponBoxScript::justBought() const { return gameClock() < justBoughtTimer; }

void WeaponBoxScript::refreshText() {
  eng::Entity* e = weaponTextObject.get();
  if (auto* label = e ? e->get<eng::TextLabel>() : nullptr)
    label->setText(boxPriceText(weaponInside, !randomBox && weaponInHand(), pointCost, ammoCost));
}

void WeaponBoxScript::showText(bool on) {
  eng::Entity* e = weaponTextObject.get();
  if (auto* label = e ? e->get<eng::TextLabel>() : nullptr) label->setEnabled(on);
}

void WeaponBoxScript::showPointer(bool on) { setActive(pointer, on); }

void WeaponBoxScript::setInRange(bool on) {
  inRange = on;
  refreshText();
  const bool nothingToSell = !randomBox && meleeWeapon && weaponInHand();
  if (!on || nothingToSell) {
    if (player_) player_->releaseTarget(&entity());
    if (turnedOn) showText(false);
    showPointer(false);
  } else if (turnedOn) {
    showText(true);
  }
}

void WeaponBoxScript::setTurnedOn(bool on) {
  if (on != turnedOn && !firstTick)
    if (eng::Entity* e = switchEffect.get())
      if (auto* particles = e->get<eng::ParticleSystem>()) particles->play();
  turnedOn = on;
  if (WeaponBox_BoxIcon_Script* i = icon()) i->setTurnedOn(on);
  if (!on) {
    showPointer(false);
    if (player_) player_->releaseTarget(&entity());
  }
  // With the player standing at it, the label follows: a box switched off
  // offers nothing, one switched on offers its draw.
  if (inRange) {
    refreshText();
    showText(on && !justBought());
  }
}

void WeaponBoxScript::onFrame() {
  const bool wasOpen = justBought();
  const bool closing = shownOpen_ && !wasOpen;
  // A blade or bat box has nothing to sell while its weapon is in hand, so it
  // does not take the player's target from a usable neighbour.
  const bool sells = choosePurchase(randomBox, meleeWeapon, weaponInHand()) != BoxPurchase::Nothing;
  if (inRange && turnedOn && sells && player_ && player_->checkClosestTarget(&entity())) {
    showPointer(!wasOpen);
    const bool pressed = engine().input.buttonUp("Use") || player_->isInteractTouchButtonPressed();
    if (!wasOpen && pressed) press();
  } else {
    showPointer(false);
  }
  shownOpen_ = justBought();
  if (auto* sprite = entity().get<eng::SpriteRenderer>()) sprite->setSprite(shownOpen_ ? openBox : closedBox);
  if (!shownOpen_) {
    setActive(glow, false);
    // Closing again with the player still there: the label comes back,
    // telling what a second press would buy now.
    if (closing && inRange) setInRange(true);
  }
  firstTick = false;
}

void WeaponBoxScript::press() {
  switch (choosePurchase(randomBox, meleeWeapon, weaponInHand())) {
    case BoxPurchase::Random: buyRandom(); break;
    case BoxPurchase::Ammo: buyAmmo(); break;
    case BoxPurchase::Weapon: buyWeapon(); break;
    case BoxPurchase::Nothing: break;
  }
  player_->setInteractTimer();
}

void WeaponBoxScript::opened() {
  justBoughtTimer = gameClock() + kBoxOpenTime;
  // Off and on again, so the icon floats from the start.
  setActive(weaponIconObject, false);
  setActive(weaponIconObject, true);
  showText(false);
  showPointer(false);
  setActive(glow, true);
  if (auto* sprite = entity().get<eng::SpriteRenderer>()) sprite->setSprite(openBox);
}

void WeaponBoxScript::buyAmmo() {
  if (!player_->checkIfEnoughPoints(ammoCost)) return;
  if (WeaponBox_BoxIcon_Script* i = icon()) i->showAmmo();
  player_->removePoints(ammoCost);
  if (weapons_) weapons_->setWeapon(weaponInside);
  opened();
}

void WeaponBoxScript::buyWeapon() {
  if (!player_->checkIfEnoughPoints(pointCost)) return;
  if (WeaponBox_BoxIcon_Script* i = icon()) i->showWeapon(weaponInside);
  player_->removePoints(pointCost);
  opened();
  if (weapons_) {
    weapons_->setWeaponUpgraded(false);
    weapons_->addWeapon(weaponInside, false);
  }
}

void WeaponBoxScript::buyRandom() {
  if (!player_->checkIfEnoughPoints(pointCost)) return;
  randomWeaponName = std::string(drawRandomBoxWeapon(eng::random()));
  if (WeaponBox_BoxIcon_Script* i = icon()) i->showWeapon(randomWeaponName);
  player_->removePoints(pointCost);
  opened();
  if (weapons_) {
    weapons_->setWeaponUpgraded(false);
    weapons_->addWeapon(randomWeaponName, false);
  }
  auto& store = eng::saves();
  randomBought += 1;
  store.put(keys::kRandomBought, randomBought);
  if (randomBought >= kRandomPurchasesPerMove) {
    randomBought = 0;
    store.put(keys::kRandomBought, 0);
    if (group_) group_->activateRandomBox();
    if (SoundManager* sounds = SoundManager::Instance())
      sounds->playSound(sndSwitchSound, kSwitchVolume, entity().position());
  }
}

void WeaponBox_InRange_Script::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(WeaponBox_InRange_Script)

WeaponBoxScript* WeaponBox_InRange_Script::box() {
  eng::Entity* owner = entity().parent();
  return owner ? owner->get<WeaponBoxScript>() : nullptr;
}

void WeaponBox_InRange_Script::onTriggerEnter(eng::Collider& other) {
  if (!other.entity().compareTag(tags::kPlayer)) return;
  if (WeaponBoxScript* b = box()) b->setInRange(true);
}

void WeaponBox_InRange_Script::onTriggerLeave(eng::Collider& other) {
  if (!other.entity().compareTag(tags::kPlayer)) return;
  if (WeaponBoxScript* b = box()) b->setInRange(false);
}

}  // namespace game
