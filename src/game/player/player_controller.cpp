// The player's movement, aiming, pushes, floor moves and paused states.
#include <cmath>

#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/components/follow_camera.h"
#include "engine/components/physics_body.h"
#include "engine/components/sprite_animator.h"
#include "engine/dialogue/dialogue_service.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_keys.h"
#include "game/frontend/overlays/overlay.h"
#include "game/frontend/overlays/overlay_stack.h"
#include "game/frontend/overlays/time_scale_arbiter.h"
#include "game/frontend/pause_screen.h"
#include "game/map/interact/minigame_manager.h"
#include "game/player/player_script.h"
#include "game/weapons/weapon_controller.h"

namespace game {

using eng::engine;
using eng::Vec2;

namespace {
/// Mouse points closer than this to the player leave the facing alone.
constexpr float kAimDeadZone = 0.3f;
/// Seconds a knock-back push lasts.
constexpr float kPushLength = 0.15f;
/// Force of the push an enemy's contact gives.
constexpr float kEnemyContactPush = 100.0f;
/// Seconds after a stairs move before the next is allowed.
constexpr float kStairsLockout = 0.5f;

// Rounds to a whole degree; halfway rounds to the even neighbour.
float roundDegrees(float a) { return std::nearbyint(a); }

eng::SpriteAnimator* animatorOf(const eng::EntityRef& ref) {
  eng::Entity* e = ref.get();
  auto* anim = e ? e->get<eng::SpriteAnimator>() : nullptr;
  return anim && anim->isActiveAndEnabled() ? anim : nullptr;
}
}  // namespace

float playTimer() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->gameTimer : 0.0f;
}

void PlayerScript::onStart() {
  rb_ = entity().get<eng::Rigidbody2D>();
  weaponController_ = eng::EntityRef(world().findWithTag("WeaponController"));
  motion.moveInput = {};
  motion.moveVelocity = {};
  motion.defaultMaxSpeed = motion.maxSpeed;
  motion.defaultMaxShootingSpeed = motion.maxShootingMovementSpeed;
  findHudPieces();
  if (continuedRun_) {
    restoreCountedDisplays();
    restorePowerUps();
  }
  startProgression();
}

bool PlayerScript::touchControlsOn() const {
  eng::Entity* stick = moveJoystick.get();
  return stick && stick->activeInHierarchy();
}

void PlayerScript::setHandFloat(const char* name, float value) {
  for (const eng::EntityRef* hand : {&leftHand, &rightHand})
    if (auto* anim = animatorOf(*hand)) anim->setFloat(name, value);
}

void PlayerScript::setHandBool(const char* name, bool value) {
  for (const eng::EntityRef* hand : {&leftHand, &rightHand})
    if (auto* anim = animatorOf(*hand)) anim->setBool(name, value);
}

bool PlayerScript::gamepadAiming() const {
  const auto& input = engine().input;
  eng::Vec2 r = input.gamepadStick(eng::Stick::Right);
  return input.gamepadConnected() && (r.x != 0 || r.y != 0);
}

void PlayerScript::onFrame() {
  if (stopped() || engine().time.timeScale() == 0) return;
  getInput();
  if (!touchControlsOn() && !meleeAttacking && !lookTarget && !gamepadAiming()) lookAtMouseCursor();
}

void PlayerScript::getInput() {
  auto& input = engine().input;
  // Taken from the overlay stack, so a press that closed a screen this frame opens nothing.
  if (!paused && overlays().takePress("Pause")) setPaused(true);
  if (overlays().takePress("CraftingMenu")) openCraftingMenu();

  if (touchControlsOn()) {
    auto& stick = input.moveJoystick();
    motion.moveInput = {stick.horizontal() * motion.maxSpeed, stick.vertical() * motion.maxSpeed};
    motion.moveVelocity = motion.moveInput;
    if (!meleeAttacking && !lookTarget) faceJoystickDir();
  } else {
    float h = input.axisRaw("Horizontal");
    float v = input.axisRaw("Vertical");
    if (input.movementKeyHeld() && h != 0 && v != 0)
      motion.moveInput = {h * motion.moveLimiter * motion.maxSpeed, v * motion.moveLimiter * motion.maxSpeed};
    else motion.moveInput = {h * motion.maxSpeed, v * motion.maxSpeed};
    motion.moveVelocity = motion.moveInput;
  }

  eng::Entity* shootStick = shootJoystick.get();
  bool shootStickActive = shootStick && shootStick->activeInHierarchy();
  auto& shoot = input.shootJoystick();
  // A click that went down and up between two frames still counts for its frame.
  bool fire = input.button("Fire1") || input.buttonDown("Fire1");
  tryingToShoot = (fire && !shootStickActive) || (shoot.horizontal() != 0 && shoot.vertical() != 0);
  // Fire1 also moves a conversation on; it must not shoot at the same time.
  if (eng::DialogueService::instance().isActive()) tryingToShoot = false;
  // A gamepad's right stick aims and fires, like the on-screen shoot stick.
  if (!touchControlsOn() && gamepadAiming()) {
    tryingToShoot = true;
    if (!meleeAttacking && !lookTarget) {
      eng::Vec2 r = input.gamepadStick(eng::Stick::Right);
      angle = eng::facingAngle(r);
      entity().setRotation(roundDegrees(angle));
    }
  }
  setHandBool("Aiming", tryingToShoot);
  if (tryingToShoot) motion.moveVelocity = motion.moveInput.normalized() * motion.maxShootingMovementSpeed;
}

void PlayerScript::lookAtMouseCursor() {
  eng::Entity* camEntity = mainCamera.get();
  eng::Camera* cam = camEntity ? camEntity->get<eng::Camera>() : eng::Camera::main();
  if (!cam) return;
  Vec2 mouse = engine().input.mousePosition();
  Vec2 pointed = cam->screenToWorld(mouse);
  if (eng::distance(pointed, entity().position()) < kAimDeadZone) return;
  // Small guns aim from the body; bigger ones from the hand that holds them.
  Vec2 origin = entity().position();
  eng::Entity* controller = weaponController_.get();
  auto* weapons = controller ? controller->get<WeaponController>() : nullptr;
  bool smallGun = weapons && weapons->getRenderWeaponHand() == kSmallGun;
  if (!smallGun && rightHand) origin = rightHand->position();
  Vec2 originScreen = cam->worldToScreen(origin);
  // Screen y points down; the facing works with y up.
  Vec2 dir{mouse.x - originScreen.x, originScreen.y - mouse.y};
  mouseDir = {dir.x, dir.y, 0};
  angle = eng::facingAngle({mouseDir.x, mouseDir.y});
  entity().setRotation(roundDegrees(angle));
}

void PlayerScript::faceJoystickDir() {
  auto& input = engine().input;
  auto& shoot = input.shootJoystick();
  auto& move = input.moveJoystick();
  if (shoot.horizontal() != 0 && shoot.vertical() != 0)
    angle = eng::facingAngle({shoot.horizontal(), shoot.vertical()});
  else if (move.horizontal() != 0 && move.vertical() != 0)
    angle = eng::facingAngle({move.horizontal(), move.vertical()});
  entity().setRotation(roundDegrees(angle));
}

void PlayerScript::lookAt2D(eng::Entity& target) {
  Vec2 from = rightHand ? rightHand->position() : entity().position();
  Vec2 d = target.position() - from;
  entity().setRotation(eng::facingAngle(d));
}

void PlayerScript::onLateFrame() {
  interactTouchButtonPressed = false;
  if (touchControlsOn() && !meleeAttacking && !lookTarget) faceJoystickDir();
  if (eng::Entity* target = lookTarget.get()) lookAt2D(*target);
}

bool PlayerScript::stopped() const { return paused || inMinigame || !vitals.alive() || overlays().gameStopped(); }

// The player's one fixed step; its parts run in this order: movement (and a
// running push), the timed power-ups, then the camera re-attached after a
// floor move.
void PlayerScript::onFixedStep() {
  if (stopped()) return;
  movement();
  powerUpsTick();
  if (motion.stairsCamFix) {
    if (eng::Entity* cam = playerCam.get())
      if (auto* follow = cam->get<eng::FollowCamera>()) follow->setFollowTarget(&entity());
    motion.stairsCamFix = false;
  }
}

void PlayerScript::movement() {
  motion.speed = motion.moveVelocity.length();
  setHandFloat("Speed", motion.speed);
  setHandFloat("SpeedMultiplier", motion.defaultMaxSpeed > 0 ? motion.speed / motion.defaultMaxSpeed : 0);
  if (rb_) rb_->movePosition(entity().position() + motion.moveVelocity * engine().time.fixedDeltaTime());
  if (motion.pushingPlayer) pushPlayerTick();
}

void PlayerScript::setPushPlayer(Vec2 dir, float force) {
  if (motion.pushingPlayer) return;
  // A push with no direction pushes the player along its facing.
  if (dir.x == 0 && dir.y == 0) dir = entity().up();
  motion.pushingPlayer = true;
  motion.pushDir = dir;
  motion.pushForce = force;
  motion.pushingPlayerTimer = playTimer();
}

void PlayerScript::pushPlayerTick() {
  if (playTimer() < motion.pushingPlayerTimer + kPushLength) {
    if (rb_) rb_->addForce(motion.pushDir * motion.pushForce);
  } else {
    motion.pushingPlayer = false;
  }
}

void PlayerScript::onContactStay(const eng::Contact& contact) {
  if (!contact.other || !contact.other->entity().compareTag("Enemy") || contact.points.empty()) return;
  Vec2 away = -(contact.points.front() - entity().position()).normalized();
  setPushPlayer(away, kEnemyContactPush);
}

void PlayerScript::placeWithCamera(Vec2 position, int toFloor) {
  eng::Entity* cam = playerCam.get();
  if (cam) {
    if (auto* follow = cam->get<eng::FollowCamera>()) follow->setFollowTarget(nullptr);
    cam->setPosition(position);
  }
  entity().setPosition(position);
  floor = toFloor;
  motion.stairsCamFix = true;
}

void PlayerScript::moveByStairs(Vec2 position, int toFloor) {
  if (!(playTimer() > motion.stairsTimer)) return;
  placeWithCamera(position, toFloor);
  motion.stairsTimer = playTimer() + kStairsLockout;
}

void PlayerScript::teleport(Vec2 position, int toFloor) { placeWithCamera(position, toFloor); }

void PlayerScript::setPaused(bool on) {
  if (on) {
    // Without a pause screen nothing could ever un-pause the player.
    eng::Entity* screen = pauseScreen.get();
    auto* pause = screen ? screen->get<PauseScreen>() : nullptr;
    if (!pause) return;
    paused = true;
    pause->setPaused(true);
    return;
  }
  if (eng::Entity* aim = autoAim.get()) aim->setActive(saveKeys::enabled(saveKeys::kUseAutoAim));
  paused = false;
}

void PlayerScript::openCraftingMenu() {
  // Without a crafting menu nothing could close it again, so nothing opens.
  eng::Entity* menu = craftingMenu.get();
  auto* overlay = menu ? menu->get<Overlay>() : nullptr;
  if (!overlay) return;
  // Open, it stands the game still (the menu's overlay wants a time scale of 0).
  overlays().push(*overlay);
  paused = true;
}

void PlayerScript::openUpAGradeMenu() {
  // Without the menu nothing could close it again, so nothing opens.
  eng::Entity* menu = upAGradeMenu.get();
  auto* overlay = menu ? menu->get<Overlay>() : nullptr;
  if (!overlay) return;
  // Open, it stands the game still (the menu's overlay wants a time scale of 0).
  inMinigame = true;
  overlays().push(*overlay);
}

void PlayerScript::startMinigame(const std::string& name) {
  // Without a host nothing could close a minigame again, so nothing opens.
  eng::Entity* host = minigameManager.get();
  auto* manager = host ? host->get<MinigameManager>() : nullptr;
  if (!manager) return;
  // Switching the host on stops the game (MinigameManager::onActivate).
  host->setActive(true);
  manager->startMinigame(name);
}

void PlayerScript::stopTime() { timeScales().request(kStopTimeKey, 0); }
void PlayerScript::resumeTime() { timeScales().release(kStopTimeKey); }

void PlayerScript::setFlashlight(bool on) {
  if (eng::Entity* light = flashlight.get()) light->setActive(on);
}

}  // namespace game
