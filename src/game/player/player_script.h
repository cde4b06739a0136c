#pragma once
// The player's component on the entity tagged "Player". One class over
// several concerns, each in its own source file: movement, aiming, pushes,
// floor moves and the paused states (player_controller.cpp); hearts and hits
// (player_vitals.cpp); points, scrap, items and the interaction target
// (player_wallet.cpp); the timed power-ups (player_power_ups.cpp); lasting
// progression data (player_progression.cpp). The counted state lives in small
// parts (PlayerVitals, PlayerWallet, PlayerInventory, PlayerInteraction,
// PlayerPowerUps) whose members the field table declares under their flat
// names ("hp", "points", "keyList", "speedBoostTimer"), so maps, saves and
// the console never see the split.
#include <string>
#include <vector>

#include "engine/core/event_bus.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "game/player/player_interaction.h"
#include "game/player/player_inventory.h"
#include "game/player/player_movement.h"
#include "game/player/player_power_ups.h"
#include "game/player/player_vitals.h"
#include "game/player/player_wallet.h"

namespace eng {
class Rigidbody2D;
class SpriteAnimator;
class FollowCamera;
class Camera;
}  // namespace eng

namespace game {

class PlayerScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(PlayerScript)
  // --- Scene links -----------------------------------------------------------
  /// Main camera, for mouse aiming.
  eng::EntityRef mainCamera;
  /// Body sprite entity.
  eng::EntityRef body;
  eng::EntityRef leftHand;
  eng::EntityRef rightHand;
  /// Flashlight light, switched by setFlashlight.
  eng::EntityRef flashlight;
  /// On-screen joystick entities; active only with touch controls.
  eng::EntityRef moveJoystick;
  eng::EntityRef shootJoystick;
  /// Follow camera whose follow target is the player.
  eng::EntityRef playerCam;
  /// Pause screen (a PauseScreen), opened by the "Pause" press.
  eng::EntityRef pauseScreen;
  eng::EntityRef minigameManager;
  eng::EntityRef craftingMenu;
  /// Weapon upgrade menu (an UpAGradeMenu), opened at a powered Up-A-Grade machine.
  eng::EntityRef upAGradeMenu;
  /// Auto-aim entity.
  eng::EntityRef autoAim;

  // --- Movement --------------------------------------------------------------
  /// Walking, pushes and the stairs lock-out (player_movement.h).
  PlayerMovement motion;
  /// Floor the player is on (0 ground, 1..4 upstairs, -1 below ground).
  int floor = 0;
  bool tryingToShoot = false;
  bool meleeAttacking = false;
  bool paused = false;
  bool inMinigame = false;
  /// Last screen-space aim vector.
  eng::Vec3 mouseDir;
  /// Facing angle in degrees.
  float angle = 0;
  /// Target the player turns to (set by auto-aim).
  eng::EntityRef lookTarget;
  bool interactTouchButtonPressed = false;

  // --- Counted state, one part each (the field table names their members flat) --
  /// Hearts, armour and the protection window (player_vitals.h).
  PlayerVitals vitals;
  /// Points and scrap (player_wallet.h).
  PlayerWallet wallet;
  /// Keys and items (player_inventory.h).
  PlayerInventory inventory;
  /// The usable entity the "Use" input acts on (player_interaction.h).
  PlayerInteraction interaction;

  // --- Links for the counted state -----------------------------------------
  /// Vest entity shown while armoured hearts remain.
  eng::EntityRef vest;
  /// The HUD's heart row (HeartControllerScript).
  eng::EntityRef heartManager;
  /// The HUD's points and scrap counters; their animators get "PointsCheckFailed" on a refusal.
  eng::EntityRef pointsCounter;
  eng::EntityRef scrapCounter;
  /// The HUD's item icon row (InventoryIcons).
  eng::EntityRef inventoryIcons;
  /// The HUD's floating point numbers (PointFloatingNumberManager).
  eng::EntityRef pointFloatingNumberManager;
  /// Game-over screen (a GameOverScreen), switched on when the last heart goes.
  eng::EntityRef gameOverScreen;
  /// Heal particles (a ParticleSystem), coloured by the hearts left.
  eng::EntityRef health_particles;
  /// Template of the floating text shown over the player.
  std::string powerUpText = "PowerUpText";
  /// Sound clips (file stems), checked when the player loads.
  std::string takeDamageSound = "takeDamageSound";
  std::string buzzSound = "buzzSound";
  std::string sndBuySound = "sndBuySound";
  std::string sndItemPickUp = "sndItemPickUp";

  // --- Timed power-ups -------------------------------------------------------
  /// Double points, speed boost, invisibility, hourglass, double damage (player_power_ups.h).
  PlayerPowerUps powerUps;
  /// Trail shown while the speed boost runs.
  eng::EntityRef speedBoostParticles;
  /// The HUD's power-up icon bar (PowerUpIcons).
  eng::EntityRef powerUpIcons;

  // --- Progression (lasting data) -----------------------------------------
  /// Trap kinds the player may build (names as on the crafting menu's pages).
  std::vector<std::string> unlockedTraps;
  /// The trap every player has, blueprint or not.
  static constexpr const char* kNailTrap = "Nail Trap";
  int level = 1;
  int xp = 0;
  int xpRequirementToNextLevel = 0;
  int skillPoints = 0;
  /// Experience per level: reaching level n + 1 takes n times this.
  int xpLevelIncrease = 500;
  /// The most hearts a map or a save may give the player (the heart row's width).
  static constexpr int kMostHearts = 8;
  /// The highest level; no experience counts there.
  static constexpr int kMaxLevel = 50;
  /// Level-up confetti (a ParticleSystem).
  eng::EntityRef confettiParticles;
  /// Level-up sound clip, checked when the player loads.
  std::string sndLevelUp = "sndLevelUp";
  /// Skill points spent on damage: +0.1 weapon damage each.
  int damagePoints = 0;
  /// Skill points spent on point gain: each whole ten multiplies points earned by one more.
  int pointGainPoints = 0;
  /// Skill points spent on speed: reloads and draws 1.5 % shorter each.
  int speedPoints = 0;
  /// Skill points spent on luck: +1 % critical chance and +0.5 % drop chance each.
  int luckPoints = 0;
  /// Chance of a critical hit, percent (5 plus the luck points).
  float critChance = 5;

  // --- Operations other parts call ----------------------------------------
  /// The player of the map in play, or null.
  static PlayerScript* current();
  /// One hit: one heart, armour first, then a protection window; the last heart ends the run.
  void takeDamage();
  /// Marks the next hit as an explosion's (the argument is not read).
  void setExplosiveDamaged(bool flag);
  /// Heals up to maxHp (health kit).
  void addHp(int hpGain);
  /// Sets the armour to `armoredHeartsToAdd` armoured hearts (vest).
  void activateBulletproofVest(int armoredHeartsToAdd);
  int getHp() const { return vitals.hp; }
  void setHp(int value) { vitals.hp = value; }
  int getPoints() const { return wallet.points; }
  int getScrap() const { return wallet.scrap; }
  const std::vector<std::string>& getKeyList() const { return inventory.keyList; }
  const std::vector<std::string>& getItemList() const { return inventory.itemList; }
  /// Credits a hit's or kill's points with the double-points and point-gain multipliers.
  void addPoints(int pointsToAdd);
  /// A purchase attempt: false (silently) within a second of the last one
  /// unless time stands still, false with the counter's shake and a buzz when
  /// too poor. Callers then removePoints(cost).
  bool checkIfEnoughPoints(int checkPoints);
  /// Spends points (unchecked: callers check first).
  void removePoints(int pointsToRemove);
  void addScrap(int n);
  /// Spends scrap (unchecked: callers check first).
  void removeScrap(int n);
  bool checkIfEnoughScrap(int n);
  void addItem(const std::string& itemName);
  /// Drops the first item of that name and its icon; nothing when not held.
  void removeItem(const std::string& itemName);
  /// Experience for a kill; a level at most per call, none at the top level.
  void addXp(int xpToAdd);
  void levelUp();
  int getXp() const { return xp; }
  int getLevel() const { return level; }
  int getXpRequirementToNextLevel() const { return xpRequirementToNextLevel; }
  int getSkillPoints() const { return skillPoints; }
  int getDamagePoints() const { return damagePoints; }
  int getPointGainPoints() const { return pointGainPoints; }
  int getSpeedPoints() const { return speedPoints; }
  int getLuckPoints() const { return luckPoints; }
  float getCritChance() const { return critChance; }
  void setCritChance(float percent) { critChance = percent; }
  /// Floating text over the player ("!" is added).
  void createTextOverPlayer(const std::string& text);
  /// Timed power-ups: each starts (or restarts) its effect and its HUD icon.
  void activateDoublePoints();
  void activateSpeedBoost();
  void activateInviPotion();
  void activateHourglass();
  void activateDoubleDamage();
  /// Ends the timed effects whose time is up; runs the hourglass's pace (every fixed step).
  void powerUpsTick();
  /// The key the hourglass asks the time-scale arbiter under.
  static constexpr const char* kHourglassTimeScale = "hourglass";
  bool isDoublePointsActive() const { return powerUps.doublePoints.active; }
  bool getSpeedBoostActive() const { return powerUps.speedBoost.active; }
  float getSpeedBoostMultiplier() const { return powerUps.speedBoostMultiplier; }
  bool isInviPotionActive() const { return powerUps.inviPotion.active; }
  bool isHourglassActive() const { return powerUps.hourglass.active; }
  float getHourglassSpeed() const { return powerUps.hourglassSpeed; }
  bool isDoubleDamageActive() const { return powerUps.doubleDamage.active; }
  /// Whether `candidate` is the usable entity to react to "Use" now (asked every frame in range).
  bool checkClosestTarget(eng::Entity* candidate);
  /// `candidate` lost the player (left its range); it stops being the target.
  void releaseTarget(eng::Entity* candidate);
  /// An interaction happened: nothing reacts for 0.15 s.
  void setInteractTimer();
  void setPushPlayer(eng::Vec2 dir, float force);
  void moveByStairs(eng::Vec2 position, int toFloor);
  void teleport(eng::Vec2 position, int toFloor);
  float getStairsTimer() const { return motion.stairsTimer; }
  void setLookTarget(eng::Entity* target) { lookTarget = eng::EntityRef(target); }
  /// On: opens the pause screen (nothing in a map without one). Off: the pause
  /// screen closed; the auto-aim setting applies again.
  void setPaused(bool on);
  /// Deletes the run save: the run can no longer be continued (game over).
  void clearSaveFile();
  bool isPaused() const { return paused; }
  void openCraftingMenu();
  /// Stops the game and opens the named minigame on the map's minigame host.
  void startMinigame(const std::string& name);
  /// Stops the game and opens the weapon upgrade menu (`upAGradeMenu`), which
  /// clears `inMinigame` when it closes; nothing in a map without one.
  void openUpAGradeMenu();
  /// Stands the game still until resumeTime (asked of the time-scale arbiter under kStopTimeKey).
  void stopTime();
  /// Drops stopTime's request; screens and effects still open keep theirs.
  void resumeTime();
  /// The key under which stopTime asks the time-scale arbiter.
  static constexpr const char* kStopTimeKey = "PlayerScript.stopTime";
  /// Reads no input and does not move: paused, in a minigame, dead, or under a screen that stops play.
  bool stopped() const;
  bool isInMinigame() const { return inMinigame; }
  void setInMinigame(bool on) { inMinigame = on; }
  bool isTryingToShoot() const { return tryingToShoot; }
  void setTryingToShoot(bool on) { tryingToShoot = on; }
  void setMeleeAttacking(bool on) { meleeAttacking = on; }
  void setFlashlight(bool on);
  void interactTouchButton() { interactTouchButtonPressed = true; }
  bool isInteractTouchButtonPressed() const { return interactTouchButtonPressed; }

  // --- Within the controller ------------------------------------------------
  void getInput();
  void lookAtMouseCursor();
  void faceJoystickDir();
  void lookAt2D(eng::Entity& target);
  void movement();
  void pushPlayerTick();

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onFixedStep() override;
  void onLateFrame() override;
  void onContactStay(const eng::Contact& contact) override;
  void onDestroy() override;

 private:
  void readProgression();
  /// The experience the next level takes, from the level read at creation.
  void startProgression();
  /// Pays for enemies' hits and kills (EnemyHit, EnemyKilled).
  void listenForRewards();
  void registerAsCurrent();
  /// The body's look, no collider, no more moving or firing; the game-over screen takes over.
  void die();
  /// Fills the HUD links the map left unset with the HUD's pieces.
  void findHudPieces();
  /// Restores the heart row and item icons of a continued run.
  void restoreCountedDisplays();
  /// Restarts the icons, trail and speeds of the effects a continued run had running.
  void restorePowerUps();
  /// The icon of an effect with `length` seconds to run, or none at 0 or less.
  void startIcon(PowerUpEffect effect, float length);
  void stopIcon(PowerUpEffect effect);
  /// The speeds times the boost factor, the trail on.
  void applySpeedBoost();
  void setDoubleDamageModifier(float factor);
  void setHourglassScreenEffect(bool on);
  void playSound(const std::string& clip, float volume);
  void refuseOn(const eng::EntityRef& counter);
  void showFloatingNumber(int amount, bool negative, bool withAnim);
  bool touchControlsOn() const;
  bool gamepadAiming() const;
  void setHandFloat(const char* name, float value);
  void setHandBool(const char* name, bool value);
  void placeWithCamera(eng::Vec2 position, int toFloor);

  eng::Rigidbody2D* rb_ = nullptr;
  eng::EventBus::Subscription hitPaid_, killPaid_;
  /// Made by a continue: the displays are rebuilt from the restored counts at start.
  bool continuedRun_ = false;
  /// The entity tagged "WeaponController", found at start.
  eng::EntityRef weaponController_;
};

/// The play timer of the map in play (0 outside a map).
float playTimer();

}  // namespace game
