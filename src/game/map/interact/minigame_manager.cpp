#include "game/map/interact/minigame_manager.h"

#include "engine/app/engine.h"
#include "engine/components/sprite_animator.h"
#include "engine/core/content_error.h"
#include "engine/scene/entity.h"
#include "game/common/names.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"

namespace game {

using eng::engine;

namespace {
constexpr float kMenuVolume = 0.5f;
/// Real-time seconds after a success before the close is fired again, in
/// case the panel's own animation swallowed the first one.
constexpr double kCloseGuard = 0.75;
/// States of the host's animation: each opening starts in "Open"; "Close"
/// plays the panel out and ends in "Closed".
constexpr const char* kOpenState = "Open";
constexpr const char* kCloseState = "Close";
constexpr const char* kClosedState = "Closed";

double realClock() { return engine().time.realClock(); }

void playMenuSound(const std::string& clip) {
  if (SoundManager* sounds = SoundManager::Instance()) sounds->playSound(clip, kMenuVolume);
}
}  // namespace

void MinigameManager::describe(eng::ClassBuilder& c) {
  c.field("minigameList", &MinigameManager::minigameList)
      .field("completed", &MinigameManager::completed)
      .field("completedTimer", &MinigameManager::completedTimer)
      .field("sndOpenMenu", &MinigameManager::sndOpenMenu)
      .field("sndCloseMenu", &MinigameManager::sndCloseMenu)
      .operation("startMinigame", &MinigameManager::startMinigame)
      .operation("completedMinigame", &MinigameManager::completedMinigame)
      .operation("backButton", &MinigameManager::backButton)
      .operation("endMinigame", &MinigameManager::endMinigame)
      .operation("openMinigame", &MinigameManager::openMinigame);
}
GRUBBLES_COMPONENT(MinigameManager)

void MinigameManager::onCreate() {
  const std::string where = entity().name() + ": MinigameManager";
  SoundManager::checkClip(sndOpenMenu, where);
  SoundManager::checkClip(sndCloseMenu, where);
  for (std::size_t i = 0; i < minigameList.size(); ++i)
    if (!minigameList[i].get())
      throw eng::ContentError(where, "minigameList[" + std::to_string(i) + "] links no entity");
}

void MinigameManager::onActivate() {
  // On the overlay stack: the game stands still from now on.
  Overlay::onActivate();
  playMenuSound(sndOpenMenu);
  // Straight from the state it closed in last time (the animation may not be
  // switched back on yet; one not made yet starts there anyway).
  if (auto* anim = entity().get<eng::SpriteAnimator>()) {
    anim->resetTrigger("Close");
    anim->play(kOpenState);
  }
}

PlayerScript* MinigameManager::player() {
  if (!player_.get()) player_ = eng::EntityRef(world().findWithTag(tags::kPlayer));
  eng::Entity* p = player_.get();
  return p ? p->get<PlayerScript>() : nullptr;
}

eng::SpriteAnimator* MinigameManager::animator() const {
  auto* anim = entity().get<eng::SpriteAnimator>();
  return anim && anim->isActiveAndEnabled() ? anim : nullptr;
}

void MinigameManager::setPlayerInMinigame(bool on) {
  if (PlayerScript* p = player()) p->setInMinigame(on);
}

void MinigameManager::startMinigame(const std::string& minigameName) {
  for (const eng::EntityRef& r : minigameList) {
    eng::Entity* panel = r.get();
    if (panel && panel->name() == minigameName) {
      panel->setActive(true);
      setPlayerInMinigame(true);
      return;
    }
  }
  // Nothing could ever close the host again: undo the opening instead.
  endMinigame();
}

void MinigameManager::completedMinigame() {
  if (completed) return;
  completed = true;
  completedTimer = static_cast<float>(realClock());
  playMenuSound(sndCloseMenu);
  fireClose();
}

void MinigameManager::backButton() {
  if (completed) return;
  fireClose();
  playMenuSound(sndCloseMenu);
}

void MinigameManager::fireClose() {
  if (eng::SpriteAnimator* anim = animator()) anim->setTrigger("Close");
  // A host without its animation closes at once rather than never.
  else endMinigame();
}

void MinigameManager::onFrame() {
  eng::SpriteAnimator* anim = animator();
  if (!anim) return;
  std::string state = anim->currentStateName();
  if (completed && realClock() - completedTimer > kCloseGuard && state != kClosedState && state != kCloseState) {
    anim->setTrigger("Close");
    playMenuSound(sndCloseMenu);
  }
  if (state == kClosedState) endMinigame();
}

void MinigameManager::endMinigame() {
  for (const eng::EntityRef& r : minigameList) {
    eng::Entity* panel = r.get();
    if (panel && panel->activeSelf()) {
      panel->setActive(false);
      break;
    }
  }
  setPlayerInMinigame(false);
  completed = false;
  completedTimer = 0;
  // Off the overlay stack: the game runs again unless another screen holds it.
  entity().setActive(false);
}

std::string MinigameManager::openMinigame() const {
  for (const eng::EntityRef& r : minigameList)
    if (eng::Entity* panel = r.get(); panel && panel->activeSelf()) return panel->name();
  return "";
}

}  // namespace game
