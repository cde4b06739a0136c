/*
 * Sells upgrades for the weapon in the player's hand. overlayEntered resets the menu at each
 * opening, and the next onFrame fills the weapon buttons and selects the first weapon; later
 * frames keep the points current and watch for closing. The weapon's attachments are the real
 * state: the level and purchased fields are copies that refreshDisplay reads back, together with
 * prices, dots and visible buttons. A purchase checks that the weapon offers the upgrade and still
 * lacks it, takes the points, changes the weapon through its controller and refreshes the display.
 */
#include "game/shops/up_a_grade_menu.h"

#include "engine/components/sprite_animator.h"
#include "engine/core/content_error.h"
#include "engine/core/events_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/component_of.h"
#include "game/common/game_events.h"
#include "game/common/names.h"
#include "game/frontend/overlays/overlay_stack.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"
#include "game/shops/upgrade_dots.h"
#include "game/weapons/weapon_controller.h"

namespace game {

namespace {
constexpr float kMenuVolume = 0.5f;
constexpr float kUpgradeVolume = 0.6f;
constexpr float kRefuseVolume = 0.5f;
/// States of the menu's animation: it opens in "Open"; "Close" plays it out
/// and ends in "Closed".
constexpr const char* kOpenState = "Open";
constexpr const char* kClosedState = "Closed";
constexpr const char* kCloseTrigger = "Close";

// This helper and the next two do nothing when the link gives no entity or component, so callers
// need no checks of their own.
void setShown(const eng::EntityRef& ref, bool on) {
  if (eng::Entity* e = ref.get()) e->setActive(on);
}

void setText(const eng::EntityRef& ref, const std::string& text) {
  if (auto* t = componentOf<eng::UIText>(ref)) t->setText(text);
}

void setInteractable(const eng::EntityRef& ref, bool on) {
  if (auto* b = componentOf<eng::UIButton>(ref)) b->setInteractable(on);
}

// An empty clip name means no sound, as does a scene without a sound manager.
void playClip(const std::string& clip, float volume) {
  if (clip.empty()) return;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->playSound(clip, volume);
}
}  // namespace

void UpAGradeMenu::describe(eng::ClassBuilder& c) {
  c.field("damageButton", &UpAGradeMenu::damageButton)
      .field("extendedMagButton", &UpAGradeMenu::extendedMagButton)
      .field("reloadSpeedButton", &UpAGradeMenu::reloadSpeedButton)
      .field("laserSightsButton", &UpAGradeMenu::laserSightsButton)
      .field("gripButton", &UpAGradeMenu::gripButton)
      .field("chokeButton", &UpAGradeMenu::chokeButton)
      .field("firstWeaponButton", &UpAGradeMenu::firstWeaponButton)
      .field("secondWeaponButton", &UpAGradeMenu::secondWeaponButton)
      .field("firstWeaponText", &UpAGradeMenu::firstWeaponText)
      .field("secondWeaponText", &UpAGradeMenu::secondWeaponText)
      .field("firstWeaponImage", &UpAGradeMenu::firstWeaponImage)
      .field("secondWeaponImage", &UpAGradeMenu::secondWeaponImage)
      .field("pointsText", &UpAGradeMenu::pointsText)
      .field("init", &UpAGradeMenu::init)
      .field("firstWeaponChosen", &UpAGradeMenu::firstWeaponChosen)
      .field("upgradeDamageCost", &UpAGradeMenu::upgradeDamageCost)
      .field("damageLvl", &UpAGradeMenu::damageLvl)
      .field("damageUpgradeDots", &UpAGradeMenu::damageUpgradeDots)
      .field("upgradeDamageCostText", &UpAGradeMenu::upgradeDamageCostText)
      .field("upgradeAmmoCost", &UpAGradeMenu::upgradeAmmoCost)
      .field("ammoLvl", &UpAGradeMenu::ammoLvl)
      .field("ammoUpgradeDots", &UpAGradeMenu::ammoUpgradeDots)
      .field("upgradeAmmoCostText", &UpAGradeMenu::upgradeAmmoCostText)
      .field("upgradeReloadCost", &UpAGradeMenu::upgradeReloadCost)
      .field("reloadLvl", &UpAGradeMenu::reloadLvl)
      .field("reloadUpgradeDots", &UpAGradeMenu::reloadUpgradeDots)
      .field("upgradeReloadCostText", &UpAGradeMenu::upgradeReloadCostText)
      .field("laserSightsCost", &UpAGradeMenu::laserSightsCost)
      .field("laserSightsPurchased", &UpAGradeMenu::laserSightsPurchased)
      .field("laserSightsCostText", &UpAGradeMenu::laserSightsCostText)
      .field("gripCost", &UpAGradeMenu::gripCost)
      .field("gripPurchased", &UpAGradeMenu::gripPurchased)
      .field("gripCostText", &UpAGradeMenu::gripCostText)
      .field("chokeCost", &UpAGradeMenu::chokeCost)
      .field("chokePurchased", &UpAGradeMenu::chokePurchased)
      .field("chokeCostText", &UpAGradeMenu::chokeCostText)
      .field("sndOpenMenu", &UpAGradeMenu::sndOpenMenu)
      .field("sndCloseMenu", &UpAGradeMenu::sndCloseMenu)
      .field("sndUpgrade", &UpAGradeMenu::sndUpgrade)
      .operation("setFirstWeapon", &UpAGradeMenu::setFirstWeapon)
      .operation("setSecondWeapon", &UpAGradeMenu::setSecondWeapon)
      .operation("purchaseUpgradeDamage", &UpAGradeMenu::purchaseUpgradeDamage)
      .operation("purchaseUpgradeAmmo", &UpAGradeMenu::purchaseUpgradeAmmo)
      .operation("purchaseUpgradeReload", &UpAGradeMenu::purchaseUpgradeReload)
      .operation("purchaseLaserSights", &UpAGradeMenu::purchaseLaserSights)
      .operation("purchaseGrip", &UpAGradeMenu::purchaseGrip)
      .operation("purchaseChoke", &UpAGradeMenu::purchaseChoke)
      .operation("backButton", &UpAGradeMenu::backButton);
}
GRUBBLES_COMPONENT(UpAGradeMenu)

// The menu is made when it first opens; a link it could not show through stops
// there, naming the menu and the field.
void UpAGradeMenu::onCreate() {
  const std::string where = entity().name() + ": UpAGradeMenu";
  // The missing entity is tested before the component, so the error tells an empty link from a
  // link to the wrong kind of entity. The caller works out `ok` before this test runs, so
  // componentOf has to accept an empty link.
  auto need = [&where](const eng::EntityRef& ref, const char* field, bool ok) {
    if (!ref.get()) throw eng::ContentError(where, std::string(field) + " links no entity");
    if (!ok) throw eng::ContentError(where, std::string(field) + " links an entity without the component it needs");
  };
  auto button = [&](const eng::EntityRef& r, const char* f) { need(r, f, componentOf<eng::UIButton>(r)); };
  auto text = [&](const eng::EntityRef& r, const char* f) { need(r, f, componentOf<eng::UIText>(r)); };
  auto image = [&](const eng::EntityRef& r, const char* f) { need(r, f, componentOf<eng::UIImage>(r)); };
  auto dots = [&](const eng::EntityRef& r, const char* f) { need(r, f, componentOf<UpgradeDots>(r)); };
  button(damageButton, "damageButton");
  button(extendedMagButton, "extendedMagButton");
  button(reloadSpeedButton, "reloadSpeedButton");
  button(laserSightsButton, "laserSightsButton");
  button(gripButton, "gripButton");
  button(chokeButton, "chokeButton");
  button(firstWeaponButton, "firstWeaponButton");
  button(secondWeaponButton, "secondWeaponButton");
  text(firstWeaponText, "firstWeaponText");
  text(secondWeaponText, "secondWeaponText");
  image(firstWeaponImage, "firstWeaponImage");
  image(secondWeaponImage, "secondWeaponImage");
  text(upgradeDamageCostText, "upgradeDamageCostText");
  text(upgradeAmmoCostText, "upgradeAmmoCostText");
  text(upgradeReloadCostText, "upgradeReloadCostText");
  text(laserSightsCostText, "laserSightsCostText");
  text(gripCostText, "gripCostText");
  text(chokeCostText, "chokeCostText");
  dots(damageUpgradeDots, "damageUpgradeDots");
  dots(ammoUpgradeDots, "ammoUpgradeDots");
  dots(reloadUpgradeDots, "reloadUpgradeDots");
  // The points label is the one optional link: left empty, it is not checked here and showPoints
  // skips it.
  if (pointsText) text(pointsText, "pointsText");
  // Zero is allowed and makes the attachment free; a negative price would reach removePoints with
  // its sign. The three level prices need no check, because refreshDisplay overwrites them before
  // they are used.
  if (laserSightsCost < 0 || gripCost < 0 || chokeCost < 0)
    throw eng::ContentError(where, "laserSightsCost, gripCost and chokeCost must be 0 or more");
  for (const std::string* clip : {&sndOpenMenu, &sndCloseMenu, &sndUpgrade})
    if (!clip->empty()) SoundManager::checkClip(*clip, where);

  eng::Entity* p = world().findWithTag(tags::kPlayer);
  player_ = eng::EntityRef(p);
  // Only a controller below the player in the entity tree is taken. Otherwise weapons_ stays
  // empty, and the weapon buttons, purchases and refreshDisplay return without doing anything.
  if (eng::Entity* w = world().findWithTag("WeaponController"); w && p && w->isDescendantOf(p))
    weapons_ = eng::EntityRef(w);
}

// Looked up again through the stored link at each call, so every caller must be ready for null.
PlayerScript* UpAGradeMenu::player() const { return componentOf<PlayerScript>(player_); }
WeaponController* UpAGradeMenu::weapons() const { return componentOf<WeaponController>(weapons_); }

// A disabled animator counts as none: it could not be relied on to reach the closed state, and
// waiting for it might keep the menu open.
eng::SpriteAnimator* UpAGradeMenu::animator() const {
  auto* anim = entity().get<eng::SpriteAnimator>();
  return anim && anim->isActiveAndEnabled() ? anim : nullptr;
}

// Clearing init makes the next onFrame read the weapons again, as they may have changed since the
// last opening. firstWeaponChosen must be true before that frame calls setFirstWeapon, or opening
// the menu would switch the player's weapon. The -1 makes the points text be written even if the
// balance is the one shown last time.
void UpAGradeMenu::overlayEntered() {
  init = false;
  firstWeaponChosen = true;
  shownPoints_ = -1;
  playClip(sndOpenMenu, kMenuVolume);
  // Straight from the state it closed in last time.
  if (auto* anim = entity().get<eng::SpriteAnimator>()) {
    // Back pressed again during the closing animation can leave this trigger set; uncleared, it
    // could close the menu as soon as it opens.
    anim->resetTrigger(kCloseTrigger);
    anim->play(kOpenState);
  }
}

void UpAGradeMenu::onFrame() {
  if (!init) {
    // The buttons are labelled once per opening, while the weapon in hand is still the first one.
    // Switching weapons later does not relabel them, so each button keeps naming the same weapon.
    fillWeaponButtons();
    setFirstWeapon();
    init = true;
    // The keyboard and the gamepad start on the first upgrade.
    if (auto* b = componentOf<eng::UIButton>(damageButton)) b->select();
  }
  showPoints();
  if (overlays().takePress("Pause", *this) || overlays().takeBack(*this)) backButton();
  // Closing by animation ends here, once the closed state is reached. If backButton has just
  // closed a menu without an animator, animator() is null and close does not run twice.
  if (eng::SpriteAnimator* anim = animator(); anim && anim->currentStateName() == kClosedState) close();
}

void UpAGradeMenu::fillWeaponButtons() {
  WeaponController* w = weapons();
  if (!w) return;
  auto show = [](const WeaponSlot& slot, const eng::EntityRef& label, const eng::EntityRef& icon) {
    setText(label, slot.weapon);
    // A slot without a definition gets an empty sprite name, so the icon of an earlier weapon is
    // not kept.
    if (auto* image = componentOf<eng::UIImage>(icon))
      image->setSprite(slot.definition ? std::string(slot.definition->iconSprite) : std::string());
  };
  show(w->active, firstWeaponText, firstWeaponImage);
  // Both the count and the slot are tested; if either says there is no second weapon, its button
  // is hidden and not filled.
  const bool two = w->AmountOfWeapons >= 2 && !w->second.empty();
  setShown(secondWeaponButton, two);
  if (two) show(w->second, secondWeaponText, secondWeaponImage);
}

// The button of the chosen weapon is disabled and the other enabled. The weapon is switched only
// when the second one was chosen, so calling this twice does not swap the weapons back.
void UpAGradeMenu::setFirstWeapon() {
  setInteractable(firstWeaponButton, false);
  setInteractable(secondWeaponButton, true);
  if (!firstWeaponChosen)
    if (WeaponController* w = weapons()) w->switchWeapon();
  firstWeaponChosen = true;
  refreshDisplay();
}

void UpAGradeMenu::setSecondWeapon() {
  WeaponController* w = weapons();
  // With one weapon there is nothing to choose.
  if (!w || w->AmountOfWeapons < 2) return;
  setInteractable(secondWeaponButton, false);
  setInteractable(firstWeaponButton, true);
  // Upgrades go to the active weapon, so choosing the second one really puts it in the player's
  // hand. close does not switch back, so the last choice stays.
  if (firstWeaponChosen) w->switchWeapon();
  firstWeaponChosen = false;
  refreshDisplay();
}

// Uses the same offer that decides which buttons refreshDisplay shows, so a purchase called while
// its button is hidden is turned away.
bool UpAGradeMenu::offers(Upgrade upgrade) const {
  WeaponController* w = weapons();
  return w && upgradeOffer(w->active.definition).offers(upgrade);
}

// Levels are read first because prices, texts and dots are all worked out from them. Call it after
// any change to the active weapon or its attachments; without a controller the old display stays.
void UpAGradeMenu::refreshDisplay() {
  WeaponController* w = weapons();
  if (!w) return;
  const WeaponAttachments& a = w->active.attachments;
  damageLvl = upgradeLevel(a.damageBoostLvl);
  ammoLvl = upgradeLevel(a.extendedMagLvl);
  reloadLvl = upgradeLevel(a.reloadSpeedLvl);
  laserSightsPurchased = a.laserSights;
  gripPurchased = a.grip;
  chokePurchased = a.shotgunChoke;

  upgradeDamageCost = nextLevelPrice(kDamageUpgradePrice, damageLvl);
  upgradeAmmoCost = nextLevelPrice(kExtendedMagUpgradePrice, ammoLvl);
  upgradeReloadCost = nextLevelPrice(kReloadUpgradePrice, reloadLvl);
  // The second argument says whether there is still something to buy: false at a full level, and
  // for the attachments below, false once purchased.
  setText(upgradeDamageCostText, upgradePriceText(upgradeDamageCost, !levelsFull(damageLvl)));
  setText(upgradeAmmoCostText, upgradePriceText(upgradeAmmoCost, !levelsFull(ammoLvl)));
  setText(upgradeReloadCostText, upgradePriceText(upgradeReloadCost, !levelsFull(reloadLvl)));
  if (auto* d = componentOf<UpgradeDots>(damageUpgradeDots)) d->setLights(damageLvl);
  if (auto* d = componentOf<UpgradeDots>(ammoUpgradeDots)) d->setLights(ammoLvl);
  if (auto* d = componentOf<UpgradeDots>(reloadUpgradeDots)) d->setLights(reloadLvl);
  setText(laserSightsCostText, upgradePriceText(laserSightsCost, !laserSightsPurchased));
  setText(gripCostText, upgradePriceText(gripCost, !gripPurchased));
  setText(chokeCostText, upgradePriceText(chokeCost, !chokePurchased));

  const UpgradeOffer offer = upgradeOffer(w->active.definition);
  setShown(damageButton, offer.damage);
  setShown(extendedMagButton, offer.extendedMag);
  setShown(reloadSpeedButton, offer.reloadSpeed);
  setShown(laserSightsButton, offer.laserSights);
  setShown(gripButton, offer.grip);
  setShown(chokeButton, offer.choke);
  showPoints();
}

void UpAGradeMenu::showPoints() {
  PlayerScript* p = player();
  // Runs every frame, so the text is rebuilt only when the balance differs from the one shown.
  if (!p || !pointsText || p->getPoints() == shownPoints_) return;
  shownPoints_ = p->getPoints();
  setText(pointsText, std::to_string(shownPoints_) + " points");
}

// Takes the points only when the whole price is covered. On false nothing has been deducted, and
// the caller must leave the weapon as it is.
bool UpAGradeMenu::pay(int price) {
  PlayerScript* p = player();
  if (!p || !p->checkIfEnoughPoints(price)) return false;
  p->removePoints(price);
  return true;
}

// The buzz for an upgrade the weapon already has in full; a failed payment does not come through
// here.
void UpAGradeMenu::refuse() {
  if (PlayerScript* p = player()) playClip(p->buzzSound, kRefuseVolume);
}

// Must be called after the controller has changed the weapon, since the refresh reads levels and
// attachments back from it.
void UpAGradeMenu::fitted() {
  playClip(sndUpgrade, kUpgradeVolume);
  refreshDisplay();
}

void UpAGradeMenu::purchaseUpgradeDamage() {
  WeaponController* w = weapons();
  if (!w || !offers(Upgrade::Damage)) return;
  // Brings level and price up to date with the weapon in hand before they are used. At level 1,
  // for example, the price is worked out from 1 and the controller is then given 2.
  refreshDisplay();
  if (levelsFull(damageLvl)) {
    refuse();
  } else if (pay(upgradeDamageCost)) {
    damageLvl += 1;
    w->setDamageBoost(true, damageLvl);
    fitted();
  }
  // After a purchase, damageLvl has been read back from the weapon by fitted(), so the new level
  // is tested. A press refused at the full level reaches this line too.
  if (levelsFull(damageLvl)) eng::events().publish(AchievementEarned{achievement::kFullyUpgradedWeapon});
}

void UpAGradeMenu::purchaseUpgradeAmmo() {
  WeaponController* w = weapons();
  if (!w || !offers(Upgrade::ExtendedMag)) return;
  refreshDisplay();
  if (levelsFull(ammoLvl)) return refuse();
  // The price was worked out by the refresh above from the current level. Payment comes before the
  // level is raised, so a failed one changes neither weapon nor display.
  if (!pay(upgradeAmmoCost)) return;
  ammoLvl += 1;
  w->setExtendedMag(true, ammoLvl);
  fitted();
}

void UpAGradeMenu::purchaseUpgradeReload() {
  WeaponController* w = weapons();
  if (!w || !offers(Upgrade::ReloadSpeed)) return;
  refreshDisplay();
  // A full level is refused before pay is reached, so it costs no points.
  if (levelsFull(reloadLvl)) return refuse();
  if (!pay(upgradeReloadCost)) return;
  reloadLvl += 1;
  w->setReloadSpeedUpgrade(true, reloadLvl);
  fitted();
}

void UpAGradeMenu::purchaseLaserSights() {
  WeaponController* w = weapons();
  if (!w || !offers(Upgrade::LaserSights)) return;
  // The attachment is read straight from the weapon and the price is a fixed field, so no refresh
  // is needed first, unlike for the levels.
  if (w->active.attachments.laserSights) return refuse();
  if (!pay(laserSightsCost)) return;
  w->setLaserSights(true);
  fitted();
}

void UpAGradeMenu::purchaseGrip() {
  WeaponController* w = weapons();
  if (!w || !offers(Upgrade::Grip)) return;
  // A grip is fitted once per weapon: a second press buzzes and takes no points.
  if (w->active.attachments.grip) return refuse();
  if (!pay(gripCost)) return;
  w->setGrip(true);
  fitted();
}

void UpAGradeMenu::purchaseChoke() {
  WeaponController* w = weapons();
  if (!w || !offers(Upgrade::Choke)) return;
  if (w->active.attachments.shotgunChoke) return refuse();
  // Points are taken before the choke is fitted, and fitted() then shows it as purchased.
  if (!pay(chokeCost)) return;
  w->setShotgunChoke(true);
  fitted();
}

void UpAGradeMenu::backButton() {
  eng::SpriteAnimator* anim = animator();
  // A menu without its animation closes at once rather than never.
  if (!anim) return close();
  // The sound is tied to the open state, so pressing back again once the closing animation plays
  // does not repeat it. The trigger only starts that animation; onFrame calls close when it ends.
  if (anim->currentStateName() == kOpenState) playClip(sndCloseMenu, kMenuVolume);
  anim->setTrigger(kCloseTrigger);
}

// Both ways of closing, after the animation and at once without it, end here, so the player's
// minigame state is released on either.
void UpAGradeMenu::close() {
  if (PlayerScript* p = player()) p->setInMinigame(false);
  // Off the overlay stack: the game runs again unless another screen holds it.
  overlays().close(*this);
}

}  // namespace game
