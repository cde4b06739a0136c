#pragma once
// The statistics of the game in play, one manager per scene. It counts the
// Grubbles killed in this game (`grubKilled`), which the game-over summary
// shows and the game-over event carries; the run save keeps the count
// ("grubKilled"), so a continued game goes on counting from it.
#include "engine/core/event_bus.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace game {

class StatisticsManager : public eng::Component {
  GRUBBLES_COMPONENT_BODY(StatisticsManager)
  /// The live manager of the current scene.
  static StatisticsManager* statsManager;

  /// The manager of the main menu scene (no game to count).
  bool inMenu = false;
  /// Enemies killed in the current game.
  int grubKilled = 0;

  /// Writes this game's count to the run save.
  void save();
  /// Reads this game's count back from the run save (a continued game).
  void load();

  void onCreate() override;
  void onDestroy() override;

 private:
  eng::EventBus::Subscription killed_;
  bool duplicate_ = false;
};

}  // namespace game
