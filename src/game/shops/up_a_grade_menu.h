#pragma once
// The Up-A-Grade menu: an overlay that stands the game still while the player
// upgrades the weapons in hand for points. The machine opens it
// (PlayerScript.openUpAGradeMenu); at its first frame tick it shows the one or
// two weapons carried, with the weapon in hand chosen, and what that weapon can
// still buy: damage, extended magazine and reload speed level by level (five
// levels, each with its lights and the next level's price), laser sights and
// grip for spread weapons, the choke for the shotguns. Choosing the other
// weapon switches the slots, so the weapon being upgraded is always the one in
// hand and stays in hand when the menu closes.
//
// Every purchase checks the player's points first (the refusal's buzz and
// counter shake come from there) and goes through the weapon controller's
// attachment operations, so upgrades belong to the weapon slot and travel with
// the weapon. A press on an upgrade with nothing left to buy buzzes and
// changes nothing (the damage button at level 5 earns the full-upgrade
// achievement again). The back button (or "Pause") plays the "Close"
// animation on real time; reaching "Closed" closes the menu and play goes on.
#include <optional>
#include <string>

#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "game/frontend/overlays/overlay.h"
#include "game/shops/up_a_grade_rules.h"

namespace eng {
class SpriteAnimator;
}

namespace game {

class PlayerScript;
class WeaponController;

class UpAGradeMenu : public Overlay {
  GRUBBLES_COMPONENT_BODY(UpAGradeMenu)
  // --- Controls (each a UIButton entity) -------------------------------------------
  eng::EntityRef damageButton;
  eng::EntityRef extendedMagButton;
  eng::EntityRef reloadSpeedButton;
  eng::EntityRef laserSightsButton;
  eng::EntityRef gripButton;
  eng::EntityRef chokeButton;
  /// The weapon choice: the weapon in hand when the menu opened, and the one carried.
  eng::EntityRef firstWeaponButton;
  eng::EntityRef secondWeaponButton;
  /// Names (UIText) and icons (UIImage) on the two choice buttons.
  eng::EntityRef firstWeaponText;
  eng::EntityRef secondWeaponText;
  eng::EntityRef firstWeaponImage;
  eng::EntityRef secondWeaponImage;
  /// The player's points (UIText), shown while the menu is open.
  eng::EntityRef pointsText;

  // --- State while open ----------------------------------------------------------
  /// The menu has been filled since it opened (at its first frame tick).
  bool init = false;
  /// The weapon in hand when the menu opened is the one being upgraded.
  bool firstWeaponChosen = true;

  // --- The upgrades: price of the next purchase, level or bought flag of the
  //     weapon in hand, its lights (UpgradeDots) and price label (UIText) -------
  int upgradeDamageCost = kDamageUpgradePrice;
  int damageLvl = 0;
  eng::EntityRef damageUpgradeDots;
  eng::EntityRef upgradeDamageCostText;
  int upgradeAmmoCost = kExtendedMagUpgradePrice;
  int ammoLvl = 0;
  eng::EntityRef ammoUpgradeDots;
  eng::EntityRef upgradeAmmoCostText;
  int upgradeReloadCost = kReloadUpgradePrice;
  int reloadLvl = 0;
  eng::EntityRef reloadUpgradeDots;
  eng::EntityRef upgradeReloadCostText;
  /// Points for the single purchases; the menu's own (map or template data).
  int laserSightsCost = kLaserSightsPrice;
  bool laserSightsPurchased = false;
  eng::EntityRef laserSightsCostText;
  int gripCost = kGripPrice;
  bool gripPurchased = false;
  eng::EntityRef gripCostText;
  int chokeCost = kChokePrice;
  bool chokePurchased = false;
  eng::EntityRef chokeCostText;

  // --- Sounds (clip names) ----------------------------------------------------------
  std::string sndOpenMenu = "sndOpenMenu";
  std::string sndCloseMenu = "sndCloseMenu";
  /// Played over the purchase sound when an upgrade is fitted.
  std::string sndUpgrade = "upgradeFitted";

  // --- Operations (the buttons) ---------------------------------------------------
  void setFirstWeapon();
  void setSecondWeapon();
  void purchaseUpgradeDamage();
  void purchaseUpgradeAmmo();
  void purchaseUpgradeReload();
  void purchaseLaserSights();
  void purchaseGrip();
  void purchaseChoke();
  /// Starts the closing animation; the menu closes when it reaches "Closed".
  void backButton();
  /// The upgrade is offered for the weapon in hand (its button shows).
  bool offers(Upgrade upgrade) const;

  std::optional<float> wantedTimeScale() const override { return 0.0f; }
  void onCreate() override;
  void onFrame() override;

 protected:
  void overlayEntered() override;

 private:
  /// Weapon buttons: names and icons, the second hidden with one weapon.
  void fillWeaponButtons();
  /// Reads the weapon in hand and shows its levels, prices, lights and buttons.
  void refreshDisplay();
  void showPoints();
  /// Pays `price` through the player's points check; false when refused.
  bool pay(int price);
  /// A press that can buy nothing: the buzz.
  void refuse();
  void fitted();
  /// Closes at once: play goes on, the player leaves the menu.
  void close();
  PlayerScript* player() const;
  WeaponController* weapons() const;
  eng::SpriteAnimator* animator() const;

  eng::EntityRef player_;
  eng::EntityRef weapons_;
  /// Points last written into `pointsText`.
  int shownPoints_ = -1;
};

}  // namespace game
