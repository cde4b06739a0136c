#pragma once
// The player's component on the entity tagged "Player". One class over
// several concerns, each in its own source file: movement, aiming, pushes,
// floor moves and the paused states (player_controller.cpp); hearts and hits
// (player_vitals.cpp); lasting progression data (player_progression.cpp).
#include <string>
#include <vector>

#include "engine/core/event_bus.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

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
  eng::EntityRef pauseScreen;
  eng::EntityRef minigameManager;
  eng::EntityRef craftingMenu;
  eng::EntityRef upAGradeMenu;
  /// Auto-aim entity.
  eng::EntityRef autoAim;

  // --- Movement --------------------------------------------------------------
  /// Movement input already multiplied by the speed.
  eng::Vec2 moveInput;
  /// Velocity applied every fixed step, units per second.
  eng::Vec2 moveVelocity;
  /// Walking speed, units per second.
  float maxSpeed = 1.75f;
  float defaultMaxSpeed = 0;
  float defaultMaxShootingSpeed = 0;
  /// Speed while trying to shoot, units per second.
  float maxShootingMovementSpeed = 1.0f;
  /// Length of moveVelocity, updated every fixed step.
  float speed = 0;
  /// Floor the player is on (0 ground, 1..4 upstairs, -1 below ground).
  int floor = 0;
  bool tryingToShoot = false;
  bool meleeAttacking = false;
  /// Diagonal keyboard factor.
  float moveLimiter = 0.7f;
  bool paused = false;
  bool inMinigame = false;
  bool pushingPlayer = false;
  float pushingPlayerTimer = 0;
  eng::Vec2 pushDir;
  float pushForce = 0;
  /// Last screen-space aim vector.
  eng::Vec3 mouseDir;
  /// Facing angle in degrees.
  float angle = 0;
  /// Target the player turns to (set by auto-aim).
  eng::EntityRef lookTarget;
  /// Play-timer value until which a new stairs move is refused.
  float stairsTimer = 0;
  bool stairsCamFix = false;
  bool interactTouchButtonPressed = false;

  // --- Hearts (player_vitals.cpp) ------------------------------------------
  /// Normal hearts now.
  int hp = 3;
  int maxHp = 3;
  /// Extra armoured hearts, lost before normal ones.
  int armoredHealth = 0;
  /// Play-timer value of the last hit that counted.
  float hitTimer = -2;
  /// Seconds after a hit during which further hits are refused.
  float protectionTime = 1.5f;
  /// The next hit is an explosion's (set just before it).
  bool explosiveDamaged = false;
  /// Vest entity shown while armoured hearts remain.
  eng::EntityRef vest;
  /// Double damage power-up running.
  bool doubleDamageActive = false;

  // --- Power-ups the weapons read (the power-ups themselves set them) --------
  /// The speed power-up runs: reloads, melee swings and charging go faster.
  bool speedBoostActive = false;
  /// Speed factor of the speed power-up while it runs (1 = none).
  float speedBoostMultiplier = 1;

  // --- Points (player_points.cpp) -----------------------------------------
  /// Points to spend.
  int points = 500;
  /// Double points power-up running.
  bool doublePointsActive = false;

  // --- Progression (lasting data) -----------------------------------------
  std::vector<std::string> unlockedTraps;
  int level = 1;
  int xp = 0;
  int xpRequirementToNextLevel = 0;
  int skillPoints = 0;
  int xpLevelIncrease = 500;
  /// Skill points spent on damage: +0.1 weapon damage each.
  int damagePoints = 0;
  /// Skill points spent on point gain: every ten multiply the points once more.
  int pointGainPoints = 0;
  /// Skill points spent on speed: reloads and draws 1.5 % shorter each.
  int speedPoints = 0;
  /// Skill points spent on luck: +1 % critical chance and +0.5 % drop chance each.
  int luckPoints = 0;
  /// Chance of a critical hit, percent (5 plus the luck points).
  float critChance = 5;

  // --- Operations other parts call ----------------------------------------
  /// Credits points (double points and the point-gain skill applied).
  void addPoints(int pointsToAdd);
  /// Adds experience; one call raises at most one level, none past 50.
  void addXp(int xpToAdd);
  void levelUp();
  /// The player of the map in play, or null.
  static PlayerScript* current();
  /// One hit: one heart, armour first, then a protection window.
  void takeDamage();
  /// Marks the next hit as an explosion's (the argument is not read).
  void setExplosiveDamaged(bool flag);
  int getHp() const { return hp; }
  void setPushPlayer(eng::Vec2 dir, float force);
  void moveByStairs(eng::Vec2 position, int toFloor);
  void teleport(eng::Vec2 position, int toFloor);
  float getStairsTimer() const { return stairsTimer; }
  void setLookTarget(eng::Entity* target) { lookTarget = eng::EntityRef(target); }
  void setPaused(bool on);
  bool isPaused() const { return paused; }
  void openCraftingMenu();
  void stopTime();
  void resumeTime();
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
  void registerAsCurrent();
  /// The body's look, no collider, no more moving; the game-over screen takes over.
  void die();
  bool touchControlsOn() const;
  bool gamepadAiming() const;
  void setHandFloat(const char* name, float value);
  void setHandBool(const char* name, bool value);
  void placeWithCamera(eng::Vec2 position, int toFloor);

  /// Pays for enemies' hits and kills.
  void listenForRewards();
  /// The next level's requirement and the luck's critical chance, once the run is restored.
  void startProgression();

  eng::Rigidbody2D* rb_ = nullptr;
  eng::EventBus::Subscription hitPaid_, killPaid_;
  /// The entity tagged "WeaponController", found at start.
  eng::EntityRef weaponController_;
};

/// The play timer of the map in play (0 outside a map).
float playTimer();

}  // namespace game
