// The player's fields, and the lasting progression read when the player is made.
#include "engine/app/engine.h"
#include "engine/core/content_error.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_files.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"

namespace game {

using eng::engine;

void PlayerScript::describe(eng::ClassBuilder& c) {
  c.field("mainCamera", &PlayerScript::mainCamera)
      .field("body", &PlayerScript::body)
      .field("leftHand", &PlayerScript::leftHand)
      .field("rightHand", &PlayerScript::rightHand)
      .field("flashlight", &PlayerScript::flashlight)
      .field("moveInput", &PlayerScript::moveInput)
      .field("moveVelocity", &PlayerScript::moveVelocity)
      // The counted parts, each member under its flat name.
      .field("hp", &PlayerScript::vitals, &PlayerVitals::hp)
      .field("maxHp", &PlayerScript::vitals, &PlayerVitals::maxHp)
      .field("armoredHealth", &PlayerScript::vitals, &PlayerVitals::armoredHealth)
      .field("hitTimer", &PlayerScript::vitals, &PlayerVitals::hitTimer)
      .field("protectionTime", &PlayerScript::vitals, &PlayerVitals::protectionTime)
      .field("explosiveDamaged", &PlayerScript::vitals, &PlayerVitals::explosiveDamaged)
      .field("points", &PlayerScript::wallet, &PlayerWallet::points)
      .field("scrap", &PlayerScript::wallet, &PlayerWallet::scrap)
      .field("checkPointsTimer", &PlayerScript::wallet, &PlayerWallet::checkPointsTimer)
      .field("keyList", &PlayerScript::inventory, &PlayerInventory::keyList)
      .field("itemList", &PlayerScript::inventory, &PlayerInventory::itemList)
      .field("interactTarget", &PlayerScript::interaction, &PlayerInteraction::target)
      .field("interactTargetDistance", &PlayerScript::interaction, &PlayerInteraction::targetDistance)
      .field("interactTimer", &PlayerScript::interaction, &PlayerInteraction::interactTimer)
      .field("vest", &PlayerScript::vest)
      .field("heartManager", &PlayerScript::heartManager)
      .field("pointsCounter", &PlayerScript::pointsCounter)
      .field("scrapCounter", &PlayerScript::scrapCounter)
      .field("inventoryIcons", &PlayerScript::inventoryIcons)
      .field("pointFloatingNumberManager", &PlayerScript::pointFloatingNumberManager)
      .field("gameOverScreen", &PlayerScript::gameOverScreen)
      .field("health_particles", &PlayerScript::health_particles)
      .field("powerUpText", &PlayerScript::powerUpText)
      .field("takeDamageSound", &PlayerScript::takeDamageSound)
      .field("buzzSound", &PlayerScript::buzzSound)
      .field("sndBuySound", &PlayerScript::sndBuySound)
      .field("sndItemPickUp", &PlayerScript::sndItemPickUp)
      .field("doubleDamageActive", &PlayerScript::doubleDamageActive)
      .field("doublePointsActive", &PlayerScript::doublePointsActive)
      .field("inviPotionActive", &PlayerScript::inviPotionActive)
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
      .saved({"points", "scrap", "maxHp", "hp", "armoredHealth", "hitTimer", "keyList", "itemList", "floor", "level",
              "xp", "protectionTime"})
      .operation("setPushPlayer", &PlayerScript::setPushPlayer)
      .operation("takeDamage", &PlayerScript::takeDamage)
      .operation("setExplosiveDamaged", &PlayerScript::setExplosiveDamaged)
      .operation("getHp", &PlayerScript::getHp)
      .operation("setHp", &PlayerScript::setHp)
      .operation("addHp", &PlayerScript::addHp)
      .operation("activateBulletproofVest", &PlayerScript::activateBulletproofVest)
      .operation("getPoints", &PlayerScript::getPoints)
      .operation("getScrap", &PlayerScript::getScrap)
      .operation("addPoints", &PlayerScript::addPoints)
      .operation("checkIfEnoughPoints", &PlayerScript::checkIfEnoughPoints)
      .operation("removePoints", &PlayerScript::removePoints)
      .operation("addScrap", &PlayerScript::addScrap)
      .operation("removeScrap", &PlayerScript::removeScrap)
      .operation("checkIfEnoughScrap", &PlayerScript::checkIfEnoughScrap)
      .operation("addItem", &PlayerScript::addItem)
      .operation("removeItem", &PlayerScript::removeItem)
      .operation("createTextOverPlayer", &PlayerScript::createTextOverPlayer)
      .operation("setInteractTimer", &PlayerScript::setInteractTimer)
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
  const std::string where = entity().name() + ": PlayerScript";
  for (const std::string* clip : {&takeDamageSound, &buzzSound, &sndBuySound, &sndItemPickUp})
    SoundManager::checkClip(*clip, where);
  if (!powerUpText.empty() && !engine().templates.contains(powerUpText))
    throw eng::ContentError(where, "no floating-text template named \"" + powerUpText + "\"");
  // A fresh run starts with the difficulty's hearts; a continued one keeps the
  // restored ones (the restore happens in this same batch, before or after).
  continuedRun_ = engine().saves->getBool(keys::kLoadSave, false);
  if (!continuedRun_) {
    const GameManager* gm = GameManager::Instance();
    const std::string difficulty = gm ? gm->difficulty : "";
    if (difficulty == "Easy") vitals.maxHp = 5;
    if (difficulty == "Nightmare") vitals.maxHp = 1;
    vitals.hp = vitals.maxHp;
  }
}

void PlayerScript::readProgression() {
  auto& store = *engine().saves;
  level = store.getInt(keys::kPlayerLvl, kPlayerDataFile, 1);
  xp = store.getInt(keys::kPlayerXp, kPlayerDataFile, 0);
  skillPoints = store.getInt(keys::kPlayerSkillPoints, kPlayerDataFile, 0);
  // Kept only when the key exists, so a first launch keeps the built-in list.
  if (store.keyExists(keys::kPlayerUnlockedTraps, kPlayerDataFile))
    unlockedTraps = store.getStrings(keys::kPlayerUnlockedTraps, kPlayerDataFile, unlockedTraps);
}

}  // namespace game
