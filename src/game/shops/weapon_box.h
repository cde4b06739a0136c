#pragma once
// A wall weapon box, a usable map object: standing at it and pressing "Use"
// (or the on-screen interact button) buys its weapon, or refills the weapon in
// hand when that is the box's weapon; a random box ("Random") sells a drawn
// weapon and never ammunition. Prices come from the catalogue unless the box
// keeps its own (`useCustomCost`). After a purchase the box stays open for 3 s
// of game clock, glowing, and takes no press. The player's points check gives
// the refusal's feedback (the counter's shake, the buzz).
//
// From the Interactable base it takes the trigger area, the pointer and the
// press; the price label (`weaponTextObject`, the base's `doorText`) shows
// while the player is at a box that is on, open for business and has
// something to sell, and always tells what a press buys now. Random boxes
// belong to the group under a RandomBoxManager, which switches exactly one of
// them on.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "game/map/interact/interactable.h"

namespace game {

class RandomBoxManager;
class WeaponBox_BoxIcon_Script;
class WeaponController;

class WeaponBoxScript : public Interactable {
  GRUBBLES_COMPONENT_BODY(WeaponBoxScript)
  // --- What the box sells (map data) --------------------------------------------
  /// Weapon name sold (a catalogue row), or "Random" for the random box. Required.
  std::string weaponInside;
  /// Keep the prices set on the box instead of the catalogue's.
  bool useCustomCost = false;
  /// Points for the weapon (for a random box: for a draw).
  int pointCost = 0;
  /// Points for a refill of the weapon in hand.
  int ammoCost = 0;
  /// Sells a randomly drawn weapon (set from "Random").
  bool randomBox = false;
  /// Sells a blade or a bat: never ammunition (set from the catalogue).
  bool meleeWeapon = false;

  // --- State ---------------------------------------------------------------------
  /// The box can be used (only random boxes are ever switched off).
  bool turnedOn = true;
  /// Random purchases here since the random box last moved.
  int randomBought = 0;
  /// The weapon the last random purchase drew.
  std::string randomWeaponName = "Pistol";
  /// Game-clock value (seconds) until which the box stays open after a purchase.
  float justBoughtTimer = -10;
  /// True until the first frame tick has run.
  bool firstTick = true;

  // --- Looks and links -----------------------------------------------------------
  /// Sprites of the box when idle and just after a purchase.
  std::string closedBox = "weaponbox_closed";
  std::string openBox = "weaponbox_open";
  /// A light switched on for the open time after a purchase.
  eng::EntityRef glow;
  /// The floating icon holder (WeaponBox_FloatingWeaponIcon_Script), switched on at a purchase.
  eng::EntityRef weaponIconObject;
  /// The icon on the box and the floating icon's picture (WeaponBox_BoxIcon_Script).
  eng::EntityRef boxIcon;
  /// Particles played when the box is switched on or off.
  eng::EntityRef switchEffect;
  /// Clip played where the random box leaves, after its fifth purchase.
  std::string sndSwitchSound = "randomBoxSwitch";

  // --- Operations ----------------------------------------------------------------
  /// The purchase a press makes (the player's points check first).
  void interact() override;
  /// From the random box group: the box can be used, or not.
  void setTurnedOn(bool on);
  void setRandomBought(int n) { randomBought = n; }
  int getPointCost() const { return pointCost; }
  void setPointCost(int n) { pointCost = n; }
  int getAmmoCost() const { return ammoCost; }
  void setAmmoCost(int n) { ammoCost = n; }
  const std::string& getWeaponInside() const { return weaponInside; }
  float getJustBoughtTimer() const { return justBoughtTimer; }
  void setJustBoughtTimer(float t) { justBoughtTimer = t; }
  /// The player holds the box's weapon in hand.
  bool weaponInHand() const;
  /// The box is open after a purchase (the game clock is before justBoughtTimer).
  bool justBought() const;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  void buyAmmo();
  void buyWeapon();
  void buyRandom();
  /// The shared end of every purchase: open for a while, glowing, label and pointer off.
  void opened();
  /// There is something to sell to the player now (not a blade box with its blade in hand).
  bool sells() const;
  /// The label says what a press buys now, and shows while it can.
  void updateLabel();
  /// Puts the label where it reads, and the lid pictures upright, whichever wall the box hangs on.
  void keepReadable();
  WeaponBox_BoxIcon_Script* icon() const;

  WeaponController* weapons_ = nullptr;
  RandomBoxManager* group_ = nullptr;
  /// `interactable` as the map set it; the frame tick narrows it to when the box can sell.
  bool usableOnMap_ = true;
};

/// The box's trigger area, a child of the box: the player entering puts the
/// box in range, leaving takes it out and gives up the interaction target.
class WeaponBox_InRange_Script : public TriggerArea_InRange {
  GRUBBLES_COMPONENT_BODY(WeaponBox_InRange_Script)
};

}  // namespace game
