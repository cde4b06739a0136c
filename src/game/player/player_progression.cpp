// The player's fields, and the lasting progression read when the player is made.
#include <algorithm>
#include <utility>

#include "engine/core/events_service.h"
#include "engine/storage/saves_service.h"
#include "game/common/game_events.h"
#include "game/flow/save_files.h"
#include "game/player/player_script.h"

namespace game {

void PlayerScript::describe(eng::ClassBuilder& c) {
  c.field("mainCamera", &PlayerScript::mainCamera)
      .field("body", &PlayerScript::body)
      .field("leftHand", &PlayerScript::leftHand)
      .field("rightHand", &PlayerScript::rightHand)
      .field("flashlight", &PlayerScript::flashlight)
      .field("moveInput", &PlayerScript::moveInput)
      .field("moveVelocity", &PlayerScript::moveVelocity)
      .field("hp", &PlayerScript::hp)
      .field("maxHp", &PlayerScript::maxHp)
      .field("armoredHealth", &PlayerScript::armoredHealth)
      .field("hitTimer", &PlayerScript::hitTimer)
      .field("protectionTime", &PlayerScript::protectionTime)
      .field("explosiveDamaged", &PlayerScript::explosiveDamaged)
      .field("vest", &PlayerScript::vest)
      .field("doubleDamageActive", &PlayerScript::doubleDamageActive)
      .field("maxSpeed", &PlayerScript::maxSpeed)
      .field("defaultMaxSpeed", &PlayerScript::defaultMaxSpeed)
      .field("defaultMaxShootingSpeed", &PlayerScript::defaultMaxShootingSpeed)
      .field("maxShootingMovementSpeed", &PlayerScript::maxShootingMovementSpeed)
      .field("speed", &PlayerScript::speed)
      .field("floor", &PlayerScript::floor)
      .field("tryingToShoot", &PlayerScript::tryingToShoot)
      .field("meleeAttacking", &PlayerScript::meleeAttacking)
      .field("moveJoystick", &PlayerScript::moveJoystick)
      .field("shootJoystick", &PlayerScript::shootJoystick)
      .field("playerCam", &PlayerScript::playerCam)
      .field("pauseScreen", &PlayerScript::pauseScreen)
      .field("paused", &PlayerScript::paused)
      .field("minigameManager", &PlayerScript::minigameManager)
      .field("inMinigame", &PlayerScript::inMinigame)
      .field("craftingMenu", &PlayerScript::craftingMenu)
      .field("unlockedTraps", &PlayerScript::unlockedTraps)
      .field("level", &PlayerScript::level)
      .field("xp", &PlayerScript::xp)
      .field("xpRequirementToNextLevel", &PlayerScript::xpRequirementToNextLevel)
      .field("skillPoints", &PlayerScript::skillPoints)
      .field("xpLevelIncrease", &PlayerScript::xpLevelIncrease)
      .field("damagePoints", &PlayerScript::damagePoints)
      .field("pointGainPoints", &PlayerScript::pointGainPoints)
      .field("speedPoints", &PlayerScript::speedPoints)
      .field("luckPoints", &PlayerScript::luckPoints)
      .field("critChance", &PlayerScript::critChance)
      .field("points", &PlayerScript::points)
      .field("doublePointsActive", &PlayerScript::doublePointsActive)
      .field("speedBoostActive", &PlayerScript::speedBoostActive)
      .field("speedBoostMultiplier", &PlayerScript::speedBoostMultiplier)
      .field("upAGradeMenu", &PlayerScript::upAGradeMenu)
      .field("moveLimiter", &PlayerScript::moveLimiter)
      .field("autoAim", &PlayerScript::autoAim)
      .field("pushingPlayer", &PlayerScript::pushingPlayer)
      .field("pushingPlayerTimer", &PlayerScript::pushingPlayerTimer)
      .field("pushDir", &PlayerScript::pushDir)
      .field("pushForce", &PlayerScript::pushForce)
      .field("mouseDir", &PlayerScript::mouseDir)
      .field("angle", &PlayerScript::angle)
      .field("lookTarget", &PlayerScript::lookTarget)
      .field("stairsTimer", &PlayerScript::stairsTimer)
      .field("stairsCamFix", &PlayerScript::stairsCamFix)
      .field("interactTouchButtonPressed", &PlayerScript::interactTouchButtonPressed)
      .saved({"points", "maxHp", "hp", "armoredHealth", "hitTimer", "floor", "doublePointsActive", "level", "xp",
              "protectionTime"})
      .operation("addPoints", &PlayerScript::addPoints)
      .operation("addXp", &PlayerScript::addXp)
      .operation("setPushPlayer", &PlayerScript::setPushPlayer)
      .operation("takeDamage", &PlayerScript::takeDamage)
      .operation("setExplosiveDamaged", &PlayerScript::setExplosiveDamaged)
      .operation("getHp", &PlayerScript::getHp)
      .operation("moveByStairs", &PlayerScript::moveByStairs)
      .operation("teleport", &PlayerScript::teleport)
      .operation("getStairsTimer", &PlayerScript::getStairsTimer)
      .operation("setPaused", &PlayerScript::setPaused)
      .operation("isPaused", &PlayerScript::isPaused)
      .operation("openCraftingMenu", &PlayerScript::openCraftingMenu)
      .operation("stopTime", &PlayerScript::stopTime)
      .operation("resumeTime", &PlayerScript::resumeTime)
      .operation("isInMinigame", &PlayerScript::isInMinigame)
      .operation("setInMinigame", &PlayerScript::setInMinigame)
      .operation("isTryingToShoot", &PlayerScript::isTryingToShoot)
      .operation("setTryingToShoot", &PlayerScript::setTryingToShoot)
      .operation("setMeleeAttacking", &PlayerScript::setMeleeAttacking)
      .operation("setFlashlight", &PlayerScript::setFlashlight)
      .operation("interactTouchButton", &PlayerScript::interactTouchButton)
      .operation("isInteractTouchButtonPressed", &PlayerScript::isInteractTouchButtonPressed);
}
GRUBBLES_COMPONENT(PlayerScript)

void PlayerScript::onCreate() {
  registerAsCurrent();
  readProgression();
  listenForRewards();
}

void PlayerScript::readProgression() {
  auto& store = eng::saves();
  level = store.getInt(keys::kPlayerLvl, kPlayerDataFile, 1);
  xp = store.getInt(keys::kPlayerXp, kPlayerDataFile, 0);
  skillPoints = store.getInt(keys::kPlayerSkillPoints, kPlayerDataFile, 0);
  damagePoints = store.getInt(keys::kPlayerDamagePoints, kPlayerDataFile, 0);
  pointGainPoints = store.getInt(keys::kPlayerPointGainPoints, kPlayerDataFile, 0);
  speedPoints = store.getInt(keys::kPlayerSpeedPoints, kPlayerDataFile, 0);
  luckPoints = store.getInt(keys::kPlayerLuckPoints, kPlayerDataFile, 0);
  // Kept only when the key exists, so a first launch keeps the built-in list.
  if (store.keyExists(keys::kPlayerUnlockedTraps, kPlayerDataFile))
    unlockedTraps = store.getStrings(keys::kPlayerUnlockedTraps, kPlayerDataFile, unlockedTraps);
}

namespace {
/// Highest player level.
constexpr int kMaxLevel = 50;
/// Levels that earn an achievement, and its number.
constexpr std::pair<int, int> kLevelAchievements[] = {{10, 17}, {25, 18}, {50, 19}};
}  // namespace

void PlayerScript::startProgression() {
  xpRequirementToNextLevel = level * xpLevelIncrease;
  critChance += static_cast<float>(eng::saves().getInt(keys::kPlayerLuckPoints, kPlayerDataFile, 0));
}

void PlayerScript::addXp(int xpToAdd) {
  if (level >= kMaxLevel) return;
  xp += xpToAdd;
  if (xp >= xpRequirementToNextLevel) levelUp();
}

void PlayerScript::levelUp() {
  level += 1;
  xp = std::max(xp - xpRequirementToNextLevel, 0);
  skillPoints += 1;
  xpRequirementToNextLevel = level * xpLevelIncrease;
  for (auto [atLevel, id] : kLevelAchievements)
    if (level >= atLevel) eng::events().publish(AchievementEarned{id});
}

}  // namespace game
