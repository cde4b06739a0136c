// The player's fields, and the lasting progression read when the player is made.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/engine.h"
#include "engine/core/content_error.h"
#include "engine/effects/particle_system.h"
#include "game/common/game_events.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_keys.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"

namespace game {

using eng::engine;

namespace {
/// Volume of the level-up sound, 0..1.
constexpr float kLevelUpVolume = 0.2f;
/// Achievements a level earns: {level reached, achievement}.
constexpr std::pair<int, int> kLevelAchievements[] = {{10, 17}, {25, 18}, {50, 19}};
}  // namespace

// Binds the names that maps, saves and the console use to the members that hold the values. The
// string is the outside name, so a member can move to another part as long as its string stays;
// changing a string cuts off the data written under it. The saved list names fields declared above
// it and has to be kept in step with them by hand.
void PlayerScript::describe(eng::ClassBuilder& c) {
  // Three forms of binding appear in this chain. One member pointer reaches a field of the player,
  // two reach a member of one of its parts, and fieldAt takes a lambda for values one level
  // deeper, such as powerUps.doublePoints.active. A new timed effect needs its active, timer and
  // time members declared that way and listed under saved, or a continued run would lose it.
  // Values worked out again are left out of the saved list, such as hourglassSpeed, which the tick
  // sets, and the boosted walking speeds, which restorePowerUps rebuilds.
  c.field("mainCamera", &PlayerScript::mainCamera)
      .field("body", &PlayerScript::body)
      .field("leftHand", &PlayerScript::leftHand)
      .field("rightHand", &PlayerScript::rightHand)
      .field("flashlight", &PlayerScript::flashlight)
      .field("moveInput", &PlayerScript::motion, &PlayerMovement::moveInput)
      .field("moveVelocity", &PlayerScript::motion, &PlayerMovement::moveVelocity)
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
      .field("maxSpeed", &PlayerScript::motion, &PlayerMovement::maxSpeed)
      .field("defaultMaxSpeed", &PlayerScript::motion, &PlayerMovement::defaultMaxSpeed)
      .field("defaultMaxShootingSpeed", &PlayerScript::motion, &PlayerMovement::defaultMaxShootingSpeed)
      .field("maxShootingMovementSpeed", &PlayerScript::motion, &PlayerMovement::maxShootingMovementSpeed)
      .field("speed", &PlayerScript::motion, &PlayerMovement::speed)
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
      .field("confettiParticles", &PlayerScript::confettiParticles)
      .field("sndLevelUp", &PlayerScript::sndLevelUp)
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
      // The timed power-ups, each effect's members under their flat names.
      .fieldAt<PlayerScript>("doublePointsActive",
                             [](PlayerScript& p) -> bool& { return p.powerUps.doublePoints.active; })
      .fieldAt<PlayerScript>("doublePointsTimer",
                             [](PlayerScript& p) -> float& { return p.powerUps.doublePoints.timer; })
      .fieldAt<PlayerScript>("doublePointsTime", [](PlayerScript& p) -> float& { return p.powerUps.doublePoints.time; })
      .field("speedBoostParticles", &PlayerScript::speedBoostParticles)
      .fieldAt<PlayerScript>("speedBoostActive", [](PlayerScript& p) -> bool& { return p.powerUps.speedBoost.active; })
      .fieldAt<PlayerScript>("speedBoostTimer", [](PlayerScript& p) -> float& { return p.powerUps.speedBoost.timer; })
      .fieldAt<PlayerScript>("speedBoostTime", [](PlayerScript& p) -> float& { return p.powerUps.speedBoost.time; })
      .field("speedBoostMultiplier", &PlayerScript::powerUps, &PlayerPowerUps::speedBoostMultiplier)
      .fieldAt<PlayerScript>("inviPotionActive", [](PlayerScript& p) -> bool& { return p.powerUps.inviPotion.active; })
      .fieldAt<PlayerScript>("inviPotionTimer", [](PlayerScript& p) -> float& { return p.powerUps.inviPotion.timer; })
      .fieldAt<PlayerScript>("inviPotionTime", [](PlayerScript& p) -> float& { return p.powerUps.inviPotion.time; })
      .fieldAt<PlayerScript>("hourglassActive", [](PlayerScript& p) -> bool& { return p.powerUps.hourglass.active; })
      .fieldAt<PlayerScript>("hourglassTimer", [](PlayerScript& p) -> float& { return p.powerUps.hourglass.timer; })
      .fieldAt<PlayerScript>("hourglassTime", [](PlayerScript& p) -> float& { return p.powerUps.hourglass.time; })
      .field("hourglassSpeed", &PlayerScript::powerUps, &PlayerPowerUps::hourglassSpeed)
      .fieldAt<PlayerScript>("doubleDamageActive",
                             [](PlayerScript& p) -> bool& { return p.powerUps.doubleDamage.active; })
      .fieldAt<PlayerScript>("doubleDamageTimer",
                             [](PlayerScript& p) -> float& { return p.powerUps.doubleDamage.timer; })
      .fieldAt<PlayerScript>("doubleDamageTime", [](PlayerScript& p) -> float& { return p.powerUps.doubleDamage.time; })
      .field("powerUpIcons", &PlayerScript::powerUpIcons)
      .field("upAGradeMenu", &PlayerScript::upAGradeMenu)
      .field("moveLimiter", &PlayerScript::motion, &PlayerMovement::moveLimiter)
      .field("autoAim", &PlayerScript::autoAim)
      .field("pushingPlayer", &PlayerScript::motion, &PlayerMovement::pushingPlayer)
      .field("pushingPlayerTimer", &PlayerScript::motion, &PlayerMovement::pushingPlayerTimer)
      .field("pushDir", &PlayerScript::motion, &PlayerMovement::pushDir)
      .field("pushForce", &PlayerScript::motion, &PlayerMovement::pushForce)
      .field("mouseDir", &PlayerScript::mouseDir)
      .field("angle", &PlayerScript::angle)
      .field("lookTarget", &PlayerScript::lookTarget)
      .field("stairsTimer", &PlayerScript::motion, &PlayerMovement::stairsTimer)
      .field("stairsCamFix", &PlayerScript::motion, &PlayerMovement::stairsCamFix)
      .field("interactTouchButtonPressed", &PlayerScript::interactTouchButtonPressed)
      .saved({"points",
              "scrap",
              "maxHp",
              "hp",
              "armoredHealth",
              "hitTimer",
              "floor",
              "keyList",
              "itemList",
              "doublePointsActive",
              "doublePointsTimer",
              "doublePointsTime",
              "speedBoostParticles",
              "speedBoostActive",
              "speedBoostTimer",
              "speedBoostTime",
              "speedBoostMultiplier",
              "inviPotionActive",
              "inviPotionTimer",
              "inviPotionTime",
              "hourglassActive",
              "hourglassTimer",
              "hourglassTime",
              "doubleDamageActive",
              "doubleDamageTimer",
              "doubleDamageTime",
              "level",
              "xp",
              "protectionTime"})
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
      .operation("activateDoublePoints", &PlayerScript::activateDoublePoints)
      .operation("activateSpeedBoost", &PlayerScript::activateSpeedBoost)
      .operation("activateInviPotion", &PlayerScript::activateInviPotion)
      .operation("activateHourglass", &PlayerScript::activateHourglass)
      .operation("activateDoubleDamage", &PlayerScript::activateDoubleDamage)
      .operation("powerUpsTick", &PlayerScript::powerUpsTick)
      .operation("getSpeedBoostActive", &PlayerScript::getSpeedBoostActive)
      .operation("getSpeedBoostMultiplier", &PlayerScript::getSpeedBoostMultiplier)
      .operation("isInviPotionActive", &PlayerScript::isInviPotionActive)
      .operation("isHourglassActive", &PlayerScript::isHourglassActive)
      .operation("getHourglassSpeed", &PlayerScript::getHourglassSpeed)
      .operation("isDoubleDamageActive", &PlayerScript::isDoubleDamageActive)
      .operation("addXp", &PlayerScript::addXp)
      .operation("levelUp", &PlayerScript::levelUp)
      .operation("getXp", &PlayerScript::getXp)
      .operation("getLevel", &PlayerScript::getLevel)
      .operation("getXpRequirementToNextLevel", &PlayerScript::getXpRequirementToNextLevel)
      .operation("getSkillPoints", &PlayerScript::getSkillPoints)
      .operation("getDamagePoints", &PlayerScript::getDamagePoints)
      .operation("getPointGainPoints", &PlayerScript::getPointGainPoints)
      .operation("getSpeedPoints", &PlayerScript::getSpeedPoints)
      .operation("getLuckPoints", &PlayerScript::getLuckPoints)
      .operation("getCritChance", &PlayerScript::getCritChance)
      .operation("setCritChance", &PlayerScript::setCritChance)
      .operation("setInteractTimer", &PlayerScript::setInteractTimer)
      .operation("moveByStairs", &PlayerScript::moveByStairs)
      .operation("teleport", &PlayerScript::teleport)
      .operation("getStairsTimer", &PlayerScript::getStairsTimer)
      .operation("setPaused", &PlayerScript::setPaused)
      .operation("isPaused", &PlayerScript::isPaused)
      .operation("clearSaveFile", &PlayerScript::clearSaveFile)
      .operation("openCraftingMenu", &PlayerScript::openCraftingMenu)
      .operation("startMinigame", &PlayerScript::startMinigame)
      .operation("openUpAGradeMenu", &PlayerScript::openUpAGradeMenu)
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
  // Runs before listenForRewards, so that experience from a kill is added to the amount read and
  // not overwritten by it.
  readProgression();
  listenForRewards();
  // Prefix of the content errors below, so that a bad value can be traced to its entity: one named
  // Player gives "Player: PlayerScript".
  const std::string where = entity().name() + ": PlayerScript";
  // The loop goes over addresses to avoid copying the strings. A new clip field has to be added to
  // this list to be checked at load like the others.
  for (const std::string* clip : {&takeDamageSound, &buzzSound, &sndBuySound, &sndItemPickUp, &sndLevelUp})
    SoundManager::checkClip(*clip, where);
  // Map and template values the counts start from.
  if (vitals.maxHp < 1 || vitals.maxHp > kMostHearts)
    throw eng::ContentError(
        where, "maxHp must be 1 to " + std::to_string(kMostHearts) + ", not " + std::to_string(vitals.maxHp));
  // The finite test is needed next to the sign test: a NaN compares false with everything, so
  // "less than 0" alone would let it through.
  if (!std::isfinite(vitals.protectionTime) || vitals.protectionTime < 0)
    throw eng::ContentError(where, "protectionTime must be a finite number of seconds, at least 0");
  // Zero is a valid start for both counts; only negative ones are refused.
  if (wallet.points < 0 || wallet.scrap < 0) throw eng::ContentError(where, "points and scrap start at 0 or more");
  // An empty name passes, so a map may leave the template unset; a name that is given must exist
  // among the loaded templates.
  if (!powerUpText.empty() && !engine().templates.contains(powerUpText))
    throw eng::ContentError(where, "no floating-text template named \"" + powerUpText + "\"");
  // A fresh run starts with the difficulty's hearts; a continued one keeps the
  // restored ones (the restore happens in this same batch, before or after).
  continuedRun_ = saveKeys::read(saveKeys::kLoadSave);
  // The flag is kept as a member because the displays are rebuilt from it later, at start. On a
  // continued run the hearts must stay untouched here: the restore may already have written them,
  // and a refill would hand the player full health.
  if (!continuedRun_) {
    const GameManager* gm = GameManager::Instance();
    // Only the two difficulties compared below change the heart count; with any other the value
    // from the map or template stands, which the range check above has already held to 1 to
    // kMostHearts.
    const std::string difficulty = gm ? gm->difficulty : "";
    if (difficulty == "Easy") vitals.maxHp = 5;
    if (difficulty == "Nightmare") vitals.maxHp = 1;
    // Has to follow the difficulty lines, since the current hearts are copied from the final
    // maximum: an Easy run starts with 5 of 5, a Nightmare run with 1 of 1.
    vitals.hp = vitals.maxHp;
  }
}

// Overwrites the progression fields with the lasting values. The requirement for the next level is
// not read, as startProgression works it out from the level. The trap list passes its present
// content as the fallback, and the nail trap is put in front only when the list lacks it, so
// repeated loads do not add it twice.
void PlayerScript::readProgression() {
  // Each read is brought into its range (level 1 to 50, allocations 0 to 49).
  level = saveKeys::read(saveKeys::kPlayerLvl);
  // Experience within the current level, not a lifetime total, because levelUp takes the cost of
  // each level off.
  xp = saveKeys::read(saveKeys::kPlayerXp);
  // Points still to be spent; levelUp adds one for each level gained.
  skillPoints = saveKeys::read(saveKeys::kPlayerSkillPoints);
  damagePoints = saveKeys::read(saveKeys::kPlayerDamagePoints);
  pointGainPoints = saveKeys::read(saveKeys::kPlayerPointGainPoints);
  speedPoints = saveKeys::read(saveKeys::kPlayerSpeedPoints);
  // Kept for getLuckPoints; the effect on critical hits is added separately in startProgression.
  luckPoints = saveKeys::read(saveKeys::kPlayerLuckPoints);
  // Kept only when the key exists, so a first launch keeps the built-in list.
  unlockedTraps = saveKeys::read(saveKeys::kPlayerUnlockedTraps, unlockedTraps);
  // The nail trap needs no blueprint: every player has it.
  if (std::find(unlockedTraps.begin(), unlockedTraps.end(), kNailTrap) == unlockedTraps.end())
    unlockedTraps.insert(unlockedTraps.begin(), kNailTrap);
}

// Must run once for each player made, and after readProgression. The requirement can be worked out
// again without harm, but the critical chance is added to, so a second run would count the luck
// points twice.
void PlayerScript::startProgression() {
  // With 500 per level, a player at level 3 needs 1500 to reach level 4.
  xpRequirementToNextLevel = level * xpLevelIncrease;
  // Adds one percent per luck point to the chance already in the field: 5 and 12 points give 17.
  // The number is read from the save key again, not taken from luckPoints.
  critChance += static_cast<float>(saveKeys::read(saveKeys::kPlayerLuckPoints));
}

// Called for each kill through listenForRewards, and open to other callers as an operation. The
// requirement must be set by startProgression first; while it is still 0, any gain would count as
// a full level.
void PlayerScript::addXp(int xpToAdd) {
  // At the top level the call leaves xp as it is, so the stored amount does not grow without end.
  // Level 49 still passes, which is how 50 is reached.
  if (level >= kMaxLevel) return;
  xp += xpToAdd;
  // One level per call at most; what is left over counts at the next call.
  if (xp >= xpRequirementToNextLevel) levelUp();
}

// Raises the level by exactly one, whatever the experience held, and neither the requirement nor
// kMaxLevel is tested here; addXp does both before it calls. As a registered operation it can also
// be called directly, which is why the subtraction below guards against a negative result.
void PlayerScript::levelUp() {
  level += 1;
  // Uses the requirement of the level just left, so it has to come before that value is raised
  // below. At level 1 with 1700 experience, 500 is taken off and 1200 stays. That already covers
  // the 1000 for level 3, but the step is taken only at the next addXp. A gain of 10 then makes
  // 1210, and 210 is left at level 3. When called with less than the requirement, the result stops
  // at 0.
  xp = std::max(xp - xpRequirementToNextLevel, 0);
  skillPoints += 1;
  // Both the link and the particle system on it may be absent; the level counts either way.
  if (eng::Entity* e = confettiParticles.get())
    if (auto* confetti = e->get<eng::ParticleSystem>()) confetti->play();
  // The exclamation mark is left out here because createTextOverPlayer adds it.
  createTextOverPlayer("Level Up");
  playSound(sndLevelUp, kLevelUpVolume);
  // The level has already gone up, so this is the cost of the following one: arriving at level 2
  // sets 1000. Without this line the next level would cost the same as the last.
  xpRequirementToNextLevel = level * xpLevelIncrease;
  // The test is "at least", not "equal", so a mark already passed is published again at each later
  // level: reaching 10 publishes 17, and reaching 26 publishes 17 and 18. A player whose loaded
  // level lies beyond a mark thus gets its event at the next level-up. Whatever listens for
  // AchievementEarned has to expect the same id more than once.
  for (const auto& [atLevel, id] : kLevelAchievements)
    if (level >= atLevel) engine().events.publish(AchievementEarned{id});
}

}  // namespace game
