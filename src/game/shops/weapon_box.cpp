#include "game/shops/weapon_box.h"

#include <cmath>

#include "engine/app/engine.h"
#include "engine/components/sprite_renderer.h"
#include "engine/components/text_label.h"
#include "engine/core/content_error.h"
#include "engine/core/random_service.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/entity.h"
#include "game/flow/save_keys.h"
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
/// Where the label stands from the box's centre, world units: over the wall
/// behind a box on a north or south wall; in the room beside the upper end of
/// a box on a west or east wall.
constexpr float kLabelBehind = 0.3f;
constexpr eng::Vec2 kLabelBeside{0.34f, 0.42f};

float gameClock() { return static_cast<float>(engine().time.gameClock()); }

void setActive(const eng::EntityRef& ref, bool on) {
  if (eng::Entity* e = ref.get()) e->setActive(on);
}
}  // namespace

void WeaponBoxScript::describe(eng::ClassBuilder& c) {
  Interactable::describe(c);
  c.inherits("Interactable")
      .field("weaponInside", &WeaponBoxScript::weaponInside)
      .field("useCustomCost", &WeaponBoxScript::useCustomCost)
      .field("pointCost", &WeaponBoxScript::pointCost)
      .field("ammoCost", &WeaponBoxScript::ammoCost)
      .field("randomBox", &WeaponBoxScript::randomBox)
      .field("meleeWeapon", &WeaponBoxScript::meleeWeapon)
      .field("turnedOn", &WeaponBoxScript::turnedOn)
      .field("randomBought", &WeaponBoxScript::randomBought)
      .field("randomWeaponName", &WeaponBoxScript::randomWeaponName)
      .field("justBoughtTimer", &WeaponBoxScript::justBoughtTimer)
      .field("firstTick", &WeaponBoxScript::firstTick)
      .field("closedBox", &WeaponBoxScript::closedBox)
      .field("openBox", &WeaponBoxScript::openBox)
      .field("glow", &WeaponBoxScript::glow)
      .field("weaponIconObject", &WeaponBoxScript::weaponIconObject)
      .field("weaponTextObject", &Interactable::doorText)
      .field("boxIcon", &WeaponBoxScript::boxIcon)
      .field("switchEffect", &WeaponBoxScript::switchEffect)
      .field("sndSwitchSound", &WeaponBoxScript::sndSwitchSound)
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
  Interactable::onStart();
  usableOnMap_ = interactable;
  if (PlayerScript* player = playerScript())
    if (eng::Entity* w = world().findWithTag("WeaponController"); w && w->isDescendantOf(&player->entity()))
      weapons_ = w->get<WeaponController>();
  if (WeaponBox_BoxIcon_Script* i = icon()) {
    i->showWeapon(weaponInside);
    // The group may have switched the box before its sign was shown.
    i->setTurnedOn(turnedOn);
  }
  // The group the box hangs in; a box outside any group reports to the map's one.
  if (eng::Entity* parent = entity().parent()) group_ = parent->get<RandomBoxManager>();
  if (!group_)
    if (eng::Entity* g = world().findWithTag("RandomBoxManager")) group_ = g->get<RandomBoxManager>();
  keepReadable();
  updateLabel();
  setActive(glow, false);
  setActive(weaponIconObject, false);
}

void WeaponBoxScript::keepReadable() {
  const eng::Vec2 front = entity().up();
  if (eng::Entity* label = doorText.get())
    label->setPosition(std::abs(front.y) >= std::abs(front.x)
                           ? entity().position() - front * kLabelBehind
                           : entity().position() + front * kLabelBeside.x + eng::Vec2{0, kLabelBeside.y});
  // A box hung on a north wall faces down: its lid pictures turn with it to stay upright.
  if (front.y < -0.5f)
    if (eng::Entity* lid = boxIcon.get()) lid->setLocalRotation(lid->localRotation() + 180);
}

WeaponBox_BoxIcon_Script* WeaponBoxScript::icon() const {
  eng::Entity* e = boxIcon.get();
  return e ? e->get<WeaponBox_BoxIcon_Script>() : nullptr;
}

bool WeaponBoxScript::weaponInHand() const { return weapons_ && weapons_->active.weapon == weaponInside; }

bool WeaponBoxScript::justBought() const { return gameClock() < justBoughtTimer; }

bool WeaponBoxScript::sells() const {
  return choosePurchase(randomBox, meleeWeapon, weaponInHand()) != BoxPurchase::Nothing;
}

void WeaponBoxScript::updateLabel() {
  eng::Entity* e = doorText.get();
  auto* label = e ? e->get<eng::TextLabel>() : nullptr;
  if (!label) return;
  const bool shown = showText && inRange && turnedOn && !justBought() && sells();
  if (shown) label->setText(boxPriceText(weaponInside, !randomBox && weaponInHand(), pointCost, ammoCost));
  if (label->enabled() != shown) label->setEnabled(shown);
}

void WeaponBoxScript::setTurnedOn(bool on) {
  if (on != turnedOn && !firstTick)
    if (eng::Entity* e = switchEffect.get())
      if (auto* particles = e->get<eng::ParticleSystem>()) particles->play();
  turnedOn = on;
  if (WeaponBox_BoxIcon_Script* i = icon()) i->setTurnedOn(on);
  if (!on) {
    setPointerShown(false);
    if (PlayerScript* player = playerScript()) player->releaseTarget(&entity());
  }
  updateLabel();
}

void WeaponBoxScript::onFrame() {
  // Only a box that is on, closed and has something to sell asks to be the
  // player's target, so it never takes the target from a usable neighbour.
  interactable = usableOnMap_ && turnedOn && !justBought() && sells();
  Interactable::onFrame();
  const bool open = justBought();
  if (auto* sprite = entity().get<eng::SpriteRenderer>()) sprite->setSprite(open ? openBox : closedBox);
  if (!open) setActive(glow, false);
  updateLabel();
  firstTick = false;
}

void WeaponBoxScript::interact() {
  if (!interactable || !playerScript()) return;
  switch (choosePurchase(randomBox, meleeWeapon, weaponInHand())) {
    case BoxPurchase::Random: buyRandom(); break;
    case BoxPurchase::Ammo: buyAmmo(); break;
    case BoxPurchase::Weapon: buyWeapon(); break;
    case BoxPurchase::Nothing: break;
  }
}

void WeaponBoxScript::opened() {
  justBoughtTimer = gameClock() + kBoxOpenTime;
  // Off and on again, so the icon floats from the start.
  setActive(weaponIconObject, false);
  setActive(weaponIconObject, true);
  setPointerShown(false);
  setActive(glow, true);
  if (auto* sprite = entity().get<eng::SpriteRenderer>()) sprite->setSprite(openBox);
  updateLabel();
}

void WeaponBoxScript::buyAmmo() {
  PlayerScript* player = playerScript();
  if (!player->checkIfEnoughPoints(ammoCost)) return;
  if (WeaponBox_BoxIcon_Script* i = icon()) i->showAmmo();
  player->removePoints(ammoCost);
  if (weapons_) weapons_->setWeapon(weaponInside);
  opened();
}

void WeaponBoxScript::buyWeapon() {
  PlayerScript* player = playerScript();
  if (!player->checkIfEnoughPoints(pointCost)) return;
  if (WeaponBox_BoxIcon_Script* i = icon()) i->showWeapon(weaponInside);
  player->removePoints(pointCost);
  if (weapons_) {
    weapons_->setWeaponUpgraded(false);
    weapons_->addWeapon(weaponInside, false);
  }
  opened();
}

void WeaponBoxScript::buyRandom() {
  PlayerScript* player = playerScript();
  if (!player->checkIfEnoughPoints(pointCost)) return;
  randomWeaponName = std::string(drawRandomBoxWeapon(eng::random()));
  if (WeaponBox_BoxIcon_Script* i = icon()) i->showWeapon(randomWeaponName);
  player->removePoints(pointCost);
  if (weapons_) {
    weapons_->setWeaponUpgraded(false);
    weapons_->addWeapon(randomWeaponName, false);
  }
  opened();
  randomBought += 1;
  saveKeys::write(saveKeys::kRandomBought, randomBought);
  if (randomBought >= kRandomPurchasesPerMove) {
    randomBought = 0;
    saveKeys::write(saveKeys::kRandomBought, 0);
    if (group_) group_->activateRandomBox();
    if (SoundManager* sounds = SoundManager::Instance())
      sounds->playSound(sndSwitchSound, kSwitchVolume, entity().position());
  }
}

void WeaponBox_InRange_Script::describe(eng::ClassBuilder& c) {
  TriggerArea_InRange::describe(c);
  c.inherits("TriggerArea_InRange");
}
GRUBBLES_COMPONENT(WeaponBox_InRange_Script)

}  // namespace game
