#pragma once
// The House headless with its round flow held (boss mode: nothing spawns, no
// round ends) and a player who survives anything, for building traps and
// walking Grubbles into them.
#include <string>

#include "engine/app/engine.h"
#include "engine/navigation/path_follower.h"
#include "engine/scene/entity.h"
#include "game/enemies/grubble.h"
#include "game/flow/enemy_controller.h"
#include "game/flow/round_manager.h"
#include "game/game_fixture.h"
#include "game/player/player_script.h"
#include "game/traps/trap.h"
#include "game/traps/trap_manager.h"

namespace game::testing {

class TrapTest : public GameFixture {
 protected:
  /// Open floor in the House's living room, well away from the player.
  static constexpr eng::Vec2 kFloor{12, -1};

  void SetUp() override {
    GameFixture::SetUp();
    run("map House Normal; frames 1");
    engine().world.findWithTag("RoundManager")->get<RoundManager>()->setBossMode(true);
    keepPlayerAlive();
    player().critChance = -1;  // no critical hits: every hit does its plain damage
  }
  void frame() { app_->frame(engine().options().frameTime); }
  void wait(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / engine().options().frameTime + 0.5f); ++i) frame();
  }
  PlayerScript& player() { return *PlayerScript::current(); }
  TrapManager& registry() { return *TrapManager::Instance(); }
  EnemyController& enemies() { return *EnemyController::Instance(); }
  /// A trap built from `templateName` at `at`, started.
  template <class T = Trap>
  T* build(const std::string& templateName, eng::Vec2 at, nlohmann::json overrides = nlohmann::json::object()) {
    eng::SpawnOptions o;
    o.position = at;
    o.overrides = std::move(overrides);
    eng::Entity* e = engine().templates.spawn(engine().world, templateName, o);
    frame();
    return e->get<T>();
  }
  /// A started normal Grubble of `hp` health at `at`, standing still.
  Grubble* grub(eng::Vec2 at, float hp = 1000) {
    eng::Entity* e = enemies().spawnGrub(0, hp, at, 0, 4);
    e->get<eng::PathFollower>()->canMove = false;
    frame();
    return e->get<Grubble>();
  }
  eng::Entity* pathTarget(Grubble* g) { return g->entity().get<eng::PathFollower>()->target.get(); }
};

}  // namespace game::testing
