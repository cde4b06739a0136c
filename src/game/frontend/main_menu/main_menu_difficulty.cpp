#include "game/frontend/main_menu/main_menu_difficulty.h"

#include "engine/effects/particle_system.h"
#include "engine/scene/entity.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/component_of.h"
#include "game/flow/game_manager.h"
#include "game/frontend/main_menu/selector_arrows.h"

namespace game {

namespace {
constexpr eng::Color kEasyColor{0, 1, 0, 1};
constexpr eng::Color kNormalColor{1, 1, 1, 1};
constexpr eng::Color kHardColor{1, 0.25f, 0.25f, 1};
constexpr eng::Color kNightmareColor{1, 0, 0, 1};
}  // namespace

void MainMenu_Difficulty::describe(eng::ClassBuilder& c) {
  c.field("difficulty", &MainMenu_Difficulty::difficulty)
      .field("difficultyText", &MainMenu_Difficulty::difficultyText)
      .field("leftButton", &MainMenu_Difficulty::leftButton)
      .field("rightButton", &MainMenu_Difficulty::rightButton)
      .field("nightmareParticles", &MainMenu_Difficulty::nightmareParticles)
      .operation("nextDifficulty", &MainMenu_Difficulty::nextDifficulty)
      .operation("prevDifficulty", &MainMenu_Difficulty::prevDifficulty)
      .operation("setDiffEasy", &MainMenu_Difficulty::setDiffEasy)
      .operation("setDiffNormal", &MainMenu_Difficulty::setDiffNormal)
      .operation("setDiffHard", &MainMenu_Difficulty::setDiffHard)
      .operation("setDiffNightmare", &MainMenu_Difficulty::setDiffNightmare);
}
GRUBBLES_COMPONENT(MainMenu_Difficulty)

void MainMenu_Difficulty::onStart() {
  // A fresh menu shows "Normal" and hands it on, whatever the last run used.
  setDiffNormal();
  publish();
}

void MainMenu_Difficulty::setDifficulty(const char* name, eng::Color color) {
  difficulty = name;
  if (auto* t = componentOf<eng::UIText>(difficultyText)) t->setColor(color);
}

void MainMenu_Difficulty::showArrows(bool left, bool right) {
  showSelectorArrows(leftButton, left, rightButton, right);
}

// The embers burn behind the selector's screen only while it shows.
void MainMenu_Difficulty::onActivate() { playParticles(difficulty == "Nightmare"); }
void MainMenu_Difficulty::onDeactivate() { playParticles(false); }

void MainMenu_Difficulty::playParticles(bool on) {
  auto* particles = componentOf<eng::ParticleSystem>(nightmareParticles);
  if (!particles) return;
  if (on) particles->play();
  else particles->stop();
}

// The embers belong to Nightmare alone: Easy and Normal put them out too, so a
// selector reset to Normal from Nightmare does not keep them burning.
void MainMenu_Difficulty::setDiffEasy() {
  setDifficulty("Easy", kEasyColor);
  playParticles(false);
  showArrows(false, true);
}

void MainMenu_Difficulty::setDiffNormal() {
  setDifficulty("Normal", kNormalColor);
  playParticles(false);
  if (auto* t = componentOf<eng::UIText>(difficultyText)) t->setText(difficulty);
  showArrows(true, true);
}

void MainMenu_Difficulty::setDiffHard() {
  setDifficulty("Hard", kHardColor);
  playParticles(false);
  showArrows(true, true);
}

void MainMenu_Difficulty::setDiffNightmare() {
  setDifficulty("Nightmare", kNightmareColor);
  playParticles(true);
  showArrows(true, false);
}

void MainMenu_Difficulty::publish() {
  if (auto* t = componentOf<eng::UIText>(difficultyText)) t->setText(difficulty);
  if (GameManager* gm = GameManager::Instance()) gm->difficulty = difficulty;
}

// One test per press, in this order: each moves one step at most.
void MainMenu_Difficulty::nextDifficulty() {
  if (difficulty == "Hard") setDiffNightmare();
  else if (difficulty == "Normal") setDiffHard();
  else if (difficulty == "Easy") setDiffNormal();
  publish();
}

void MainMenu_Difficulty::prevDifficulty() {
  if (difficulty == "Normal") setDiffEasy();
  else if (difficulty == "Hard") setDiffNormal();
  else if (difficulty == "Nightmare") setDiffHard();
  publish();
}

}  // namespace game
