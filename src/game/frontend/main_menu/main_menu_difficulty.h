#pragma once
// A difficulty selector: "Easy", "Normal", "Hard", "Nightmare", stepped with
// its arrows (the left one hidden at "Easy", the right one at "Nightmare").
// The label takes each difficulty's colour and also its name, so colour is
// never the only cue; the nightmare particles play while "Nightmare" shows.
// Every step writes the difficulty into the GameManager.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class MainMenu_Difficulty : public eng::Component {
  GRUBBLES_COMPONENT_BODY(MainMenu_Difficulty)
  /// The difficulty shown and chosen.
  std::string difficulty = "Normal";
  /// UIText entity naming the difficulty.
  eng::EntityRef difficultyText;
  /// The arrow buttons.
  eng::EntityRef leftButton;
  eng::EntityRef rightButton;
  /// ParticleSystem entity that plays while "Nightmare" is chosen.
  eng::EntityRef nightmareParticles;

  void nextDifficulty();
  void prevDifficulty();
  void setDiffEasy();
  void setDiffNormal();
  void setDiffHard();
  void setDiffNightmare();

  void onStart() override;
  void onActivate() override;
  void onDeactivate() override;

 private:
  void setDifficulty(const char* name, eng::Color color);
  void showArrows(bool left, bool right);
  void playParticles(bool on);
  void publish();
};

}  // namespace game
