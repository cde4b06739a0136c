// Points, scrap, items and the interaction target as the player sees them.
#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/components/sprite_animator.h"
#include "game/common/game_events.h"
#include "game/frontend/hud_counters.h"
#include "game/frontend/hud_floating_numbers.h"
#include "game/frontend/hud_inventory_icons.h"
#include "game/frontend/power_up_name_text.h"
#include "game/player/player_script.h"

namespace game {

using eng::engine;

namespace {
/// Volumes of the wallet's sounds, 0..1.
constexpr float kBuzzVolume = 0.5f;
constexpr float kBuyVolume = 0.15f;
constexpr float kPickUpVolume = 0.5f;
/// World units between the top of the player's circle and the floating text.
constexpr float kTextAbovePlayer = 0.1f;
/// World units between floating texts shown at the same time.
constexpr float kTextLineGap = 0.13f;
}  // namespace

void PlayerScript::showFloatingNumber(int amount, bool negative, bool withAnim) {
  eng::Entity* e = pointFloatingNumberManager.get();
  auto* numbers = e ? e->get<PointFloatingNumberManager>() : nullptr;
  if (!numbers) return;
  if (withAnim) numbers->addFloatingNumber(amount, negative, 0);
  else numbers->addFloatingNumber(amount, negative);
}

// Signals the counter's animator and its HudCounter where each exists; the buzz plays even when
// the counter is gone.
void PlayerScript::refuseOn(const eng::EntityRef& counter) {
  if (eng::Entity* e = counter.get()) {
    if (auto* anim = e->get<eng::SpriteAnimator>()) anim->setTrigger("PointsCheckFailed");
    if (auto* shown = e->get<HudCounter>()) shown->PointsCheckFailed();
  }
  playSound(buzzSound, kBuzzVolume);
}

void PlayerScript::addPoints(int pointsToAdd) {
  // One figure serves the wallet, the floating number and the event, so listeners receive the
  // amount after multipliers. A base of 10 with double points and a skill of 15 earns 10 * 2 * (15
  // / 10 + 1) = 40, as integer division drops the 5.
  const int earned = PlayerWallet::pointsWorth(pointsToAdd, isDoublePointsActive(), pointGainPoints);
  wallet.points += earned;
  showFloatingNumber(earned, false, true);
  engine().events.publish(PointsEarned{earned});
}

bool PlayerScript::checkIfEnoughPoints(int checkPoints) {
  // The throttle comes first and is silent, so false can also mean the attempt was ignored. With
  // attempts at 10.0 and 10.5 while time runs, the second fails even when the points suffice.
  if (!wallet.attemptAllowed(playTimer(), engine().time.timeScale())) return false;
  if (wallet.canPay(checkPoints)) return true;
  refuseOn(pointsCounter);
  return false;
}

// Charges without checking, so the balance can go negative unless the caller has passed
// checkIfEnoughPoints first.
void PlayerScript::removePoints(int pointsToRemove) {
  wallet.points -= pointsToRemove;
  playSound(sndBuySound, kBuyVolume);
  showFloatingNumber(pointsToRemove, true, false);
}

void PlayerScript::addScrap(int n) {
  wallet.scrap += n;
  createTextOverPlayer("+" + std::to_string(n) + " scrap metal");
}

void PlayerScript::removeScrap(int n) { wallet.scrap -= n; }

// Has no throttle, unlike the points check, so repeated refusals each buzz.
bool PlayerScript::checkIfEnoughScrap(int n) {
  if (wallet.canPayScrap(n)) return true;
  refuseOn(scrapCounter);
  return false;
}

void PlayerScript::addItem(const std::string& itemName) {
  // Duplicates are allowed. Appending to the list and the icons alike keeps their indices matched,
  // which removeItem depends on.
  inventory.itemList.push_back(itemName);
  playSound(sndItemPickUp, kPickUpVolume);
  if (eng::Entity* e = inventoryIcons.get())
    if (auto* icons = e->get<InventoryIcons>()) icons->addIcon(itemName);
  createTextOverPlayer(itemName);
}

void PlayerScript::removeItem(const std::string& itemName) {
  // Takes out a single entry by its index; a name that is not held gives a negative index and
  // changes nothing.
  const int index = inventory.itemIndex(itemName);
  if (index < 0) return;
  if (eng::Entity* e = inventoryIcons.get())
    if (auto* icons = e->get<InventoryIcons>()) icons->removeIcon(index);
  inventory.itemList.erase(inventory.itemList.begin() + index);
}

void PlayerScript::createTextOverPlayer(const std::string& text) {
  if (powerUpText.empty() || !engine().templates.contains(powerUpText)) return;
  eng::Vec2 at = entity().position();
  // Measures from the top of the circle, or from the entity's position when there is no collider.
  if (auto* circle = entity().get<eng::CircleCollider2D>()) at.y += circle->offset.y + circle->radius;
  at.y += kTextAbovePlayer;
  // Texts shown together (two pick-ups at once) stack instead of overlapping.
  for (PowerUpNameText* shown : world().each<PowerUpNameText>()) {
    (void)shown;
    // With two texts already up, the new one sits 0.1 + 2 * 0.13 = 0.36 above the circle's top.
    at.y += kTextLineGap;
  }
  eng::SpawnOptions o;
  o.position = at;
  eng::Entity* e = engine().templates.spawn(world(), powerUpText, o);
  if (auto* label = e->getInChildren<PowerUpNameText>()) label->setPowerUpName(text);
}

bool PlayerScript::checkClosestTarget(eng::Entity* candidate) {
  if (!candidate) return false;
  return interaction.isClosest(*candidate, eng::distance(candidate->position(), entity().position()), playTimer());
}

void PlayerScript::releaseTarget(eng::Entity* candidate) {
  if (candidate) interaction.release(*candidate);
}

void PlayerScript::setInteractTimer() { interaction.interactTimer = playTimer(); }

}  // namespace game
