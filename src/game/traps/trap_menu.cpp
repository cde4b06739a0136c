/*
 * Runs the crafting menu as two alternating screens, one for choosing a page and one for placing
 * the trap. Opening it enters through overlayEntered, and craftTrap hands the page's template to
 * the placement ghost. placeTrap then tests the spot, takes the scrap, builds and closes. The
 * shown page is held twice, as selectedTrapNumber and as activeTrap, and showPage brings the
 * second in line with the first. While placing, the ghost keeps built traps solid, so each way out
 * of that screen must turn them back into triggers.
 */
#include "game/traps/trap_menu.h"

#include <algorithm>

#include "engine/core/content_error.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/names.h"
#include "game/frontend/overlays/overlay_stack.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"
#include "game/traps/trap_placement.h"

namespace game {

namespace {
constexpr float kMenuVolume = 1.0f;
constexpr float kPlaceVolume = 0.5f;
const char* const kCraftingMenuButton = "CraftingMenu";

// An unset or dead link is skipped, so optional parts of the menu may be left out.
void show(const eng::EntityRef& ref, bool on) {
  if (eng::Entity* e = ref.get()) e->setActive(on);
}
void playMenuSound(const std::string& clip) {
  if (SoundManager* sounds = SoundManager::Instance()) sounds->playSound(clip, kMenuVolume);
}
// With no current player every trap counts as locked.
bool isUnlocked(const std::string& trapName) {
  PlayerScript* p = PlayerScript::current();
  if (!p) return false;
  return std::find(p->unlockedTraps.begin(), p->unlockedTraps.end(), trapName) != p->unlockedTraps.end();
}
}  // namespace

// --- A page ---------------------------------------------------------------------

void TrapMenuObject::describe(eng::ClassBuilder& c) {
  c.field("unlocked", &TrapMenuObject::unlocked)
      .field("trapName", &TrapMenuObject::trapName)
      .field("scrapCost", &TrapMenuObject::scrapCost)
      .field("craftPage", &TrapMenuObject::craftPage)
      .field("unlockPage", &TrapMenuObject::unlockPage)
      .field("craftingButton", &TrapMenuObject::craftingButton)
      .field("trapPrefab", &TrapMenuObject::trapPrefab)
      .operation("refreshFace", &TrapMenuObject::refreshFace);
}
GRUBBLES_COMPONENT(TrapMenuObject)

void TrapMenuObject::onCreate() {
  const std::string where = entity().name() + ": TrapMenuObject";
  if (trapName.empty()) throw eng::ContentError(where, "a page needs its trapName");
  if (trapPrefab.empty()) throw eng::ContentError(where, "the page of \"" + trapName + "\" needs its trapPrefab");
  if (scrapCost < 0) throw eng::ContentError(where, "scrapCost is 0 or more");
}

void TrapMenuObject::onActivate() { refreshFace(); }

void TrapMenuObject::refreshFace() {
  // Recomputed at each activation, because craftTrap trusts this flag and does not search the
  // player's list itself.
  unlocked = isUnlocked(trapName);
  show(craftPage, unlocked);
  show(craftingButton, unlocked);
  show(unlockPage, !unlocked);
}

// --- The menu -------------------------------------------------------------------

void TrapMenu::describe(eng::ClassBuilder& c) {
  c.field("trapList", &TrapMenu::trapList)
      .field("nextTrapButton", &TrapMenu::nextTrapButton)
      .field("previousTrapButton", &TrapMenu::previousTrapButton)
      .field("trapPlacement", &TrapMenu::trapPlacement)
      .field("selectTrapMenu", &TrapMenu::selectTrapMenu)
      .field("placeTrapMenu", &TrapMenu::placeTrapMenu)
      .field("pageNumber", &TrapMenu::pageNumber)
      .field("activeTrap", &TrapMenu::activeTrap)
      .field("selectedTrapNumber", &TrapMenu::selectedTrapNumber)
      .field("maxTrapsNumber", &TrapMenu::maxTrapsNumber)
      .field("sndOpenTrapMenu", &TrapMenu::sndOpenTrapMenu)
      .field("sndCloseTrapMenu", &TrapMenu::sndCloseTrapMenu)
      .field("sndPlaceTrap", &TrapMenu::sndPlaceTrap)
      .operation("craftTrap", &TrapMenu::craftTrap)
      .operation("placeTrap", &TrapMenu::placeTrap)
      .operation("nextTrap", &TrapMenu::nextTrap)
      .operation("previousTrap", &TrapMenu::previousTrap)
      .operation("placeTrapBackButton", &TrapMenu::placeTrapBackButton)
      .operation("closeTrapMenu", &TrapMenu::closeTrapMenu)
      .operation("activeTrapName", &TrapMenu::activeTrapName)
      .operation("isPlacing", &TrapMenu::isPlacing);
}
GRUBBLES_COMPONENT(TrapMenu)

void TrapMenu::onCreate() {
  // Later code leans on these checks: the sort in firstStart dereferences each page unguarded,
  // craftTrap does the same with the ghost, and an empty list would give the clamp an upper bound
  // of -1, below its lower one.
  const std::string where = entity().name() + ": TrapMenu";
  SoundManager::checkClip(sndOpenTrapMenu, where);
  SoundManager::checkClip(sndCloseTrapMenu, where);
  SoundManager::checkClip(sndPlaceTrap, where);
  if (trapList.empty()) throw eng::ContentError(where, "the menu needs its pages (trapList)");
  for (std::size_t i = 0; i < trapList.size(); ++i) {
    eng::Entity* page = trapList[i].get();
    if (!page || !page->get<TrapMenuObject>())
      throw eng::ContentError(where, "trapList[" + std::to_string(i) + "] is no TrapMenuObject page");
  }
  if (!ghost()) throw eng::ContentError(where, "trapPlacement links no TrapPlacement");
}

PlayerScript* TrapMenu::player() const { return PlayerScript::current(); }

TrapPlacement* TrapMenu::ghost() const {
  eng::Entity* e = trapPlacement.get();
  return e ? e->get<TrapPlacement>() : nullptr;
}

TrapMenuObject* TrapMenu::activePage() const {
  eng::Entity* e = activeTrap.get();
  return e ? e->get<TrapMenuObject>() : nullptr;
}

std::string TrapMenu::activeTrapName() const {
  TrapMenuObject* page = activePage();
  return page ? page->trapName : "";
}

bool TrapMenu::isPlacing() const {
  eng::Entity* e = placeTrapMenu.get();
  return e && e->activeSelf();
}

// Runs once, at the first opening; later openings keep the page order and the page last shown. The
// sort has to come before showPage, since selectedTrapNumber is an index into the sorted list.
void TrapMenu::firstStart() {
  started_ = true;
  maxTrapsNumber = static_cast<int>(trapList.size());
  // Cheapest first; pages of equal price keep their order.
  std::stable_sort(trapList.begin(), trapList.end(), [](const eng::EntityRef& a, const eng::EntityRef& b) {
    return a->get<TrapMenuObject>()->scrapCost < b->get<TrapMenuObject>()->scrapCost;
  });
  // A preset index outside the list is pulled to its nearest end: with 6 pages, 9 becomes 5 and -2
  // becomes 0.
  selectedTrapNumber = std::clamp(selectedTrapNumber, 0, maxTrapsNumber - 1);
  showPage(selectedTrapNumber);
  PlayerScript* p = player();
  show(nextTrapButton, p && p->unlockedTraps.size() > 1);
  show(previousTrapButton, selectedTrapNumber > 0);
}

void TrapMenu::overlayEntered() {
  if (!started_) firstStart();
  playMenuSound(sndOpenTrapMenu);
}

// The index must lie within trapList, as it is not checked here. Callers set selectedTrapNumber
// first, because the label is written from that and not from the argument. Hiding all pages before
// showing one leaves a single page visible, whichever was open before.
void TrapMenu::showPage(int index) {
  for (const eng::EntityRef& page : trapList) show(page, false);
  activeTrap = trapList[static_cast<std::size_t>(index)];
  show(activeTrap, true);
  writeLabel();
}

void TrapMenu::writeLabel() {
  // The index counts from 0 and the label from 1, so index 0 of 6 pages reads "1/6".
  if (eng::Entity* label = pageNumber.get())
    if (auto* text = label->get<eng::UIText>())
      text->text = std::to_string(selectedTrapNumber + 1) + "/" + std::to_string(maxTrapsNumber);
}

void TrapMenu::nextTrap() {
  // Stops at the last page instead of wrapping round. With 6 pages, a step from index 4 reaches 5,
  // which hides the next button and shows the previous one.
  if (selectedTrapNumber < maxTrapsNumber - 1) ++selectedTrapNumber;
  showPage(selectedTrapNumber);
  if (selectedTrapNumber >= maxTrapsNumber - 1) show(nextTrapButton, false);
  if (selectedTrapNumber > 0) show(previousTrapButton, true);
}

void TrapMenu::previousTrap() {
  // Mirrors nextTrap: from index 1 it reaches 0, hides the previous button and shows the next one
  // again.
  if (selectedTrapNumber > 0) --selectedTrapNumber;
  showPage(selectedTrapNumber);
  if (selectedTrapNumber < maxTrapsNumber - 1) show(nextTrapButton, true);
  if (selectedTrapNumber == 0) show(previousTrapButton, false);
}

void TrapMenu::craftTrap() {
  TrapMenuObject* page = activePage();
  PlayerScript* p = player();
  // A locked page is refused here too, so calling the operation without the button gives nothing
  // away.
  if (!page || !p || !page->unlocked) return;
  // The scrap is only checked here; it is taken when the trap is placed.
  if (!p->checkIfEnoughScrap(page->scrapCost)) return;
  show(selectTrapMenu, false);
  show(placeTrapMenu, true);
  show(trapPlacement, true);
  // Besides taking the trap's look and box, setTrap makes built traps that are not solid block the
  // ghost, and runs the first overlap test.
  ghost()->setTrap(page->trapPrefab);
}

void TrapMenu::placeTrap() {
  TrapMenuObject* page = activePage();
  PlayerScript* p = player();
  TrapPlacement* g = ghost();
  // Every refusal in this method returns before the scrap is taken, so a failed attempt costs
  // nothing and leaves the placing screen open.
  if (!page || !p || !isPlacing()) return;
  // Tested afresh, because the stored answer dates from the ghost's last check and something may
  // have moved into the way since.
  g->checkCollision();
  if (g->isColliding()) return;
  // Checked again: the price must still be there when the trap is built.
  if (!p->wallet.canPayScrap(page->scrapCost)) return;
  p->removeScrap(page->scrapCost);
  g->placeTrap();
  if (SoundManager* sounds = SoundManager::Instance())
    sounds->playSound(sndPlaceTrap, kPlaceVolume, g->entity().position());
  // Called last because it hides the ghost and deactivates the menu, after the build and the sound
  // have used the ghost's position.
  closeTrapMenu();
}

// Steps back to the pages without closing: the menu entity stays active and the player's paused
// flag is left alone. No scrap needs returning, since none is taken before placing.
void TrapMenu::placeTrapBackButton() {
  if (TrapPlacement* g = ghost()) g->setAllTrapTriggerColliders(true);
  show(trapPlacement, false);
  show(selectTrapMenu, true);
  show(placeTrapMenu, false);
}

void TrapMenu::closeTrapMenu() {
  if (TrapPlacement* g = ghost()) g->setAllTrapTriggerColliders(true);
  // The screens are reset to choosing, so the next opening starts at the pages even if this one
  // ended while placing.
  show(selectTrapMenu, true);
  show(placeTrapMenu, false);
  show(trapPlacement, false);
  if (PlayerScript* p = player()) p->paused = false;
  playMenuSound(sndCloseTrapMenu);
  // Off the overlay stack: the game runs again unless another screen holds it.
  entity().setActive(false);
}

void TrapMenu::onFrame() {
  if (overlays().takePress(kCraftingMenuButton, *this)) closeTrapMenu();
  // The gamepad's B steps back from placing a trap to the pages, and from the pages out.
  if (overlays().takeBack(*this)) {
    eng::Entity* placing = placeTrapMenu.get();
    if (placing && placing->activeSelf()) placeTrapBackButton();
    else closeTrapMenu();
  }
}

}  // namespace game
