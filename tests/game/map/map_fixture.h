#pragma once
// The whole game headless with the real templates and bindings, but an empty
// scene instead of a map: each test builds the few map objects it needs
// around a bare player, and walks the player in and out of their areas.
#include <string>

#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/content/template_library.h"
#include "engine/scene/entity.h"
#include "engine/sound/audio_source.h"
#include "game/flow/game_manager.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"
#include "game_fixture.h"

namespace game::testing {

class MapTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine().world.clear();
    // A running play timer, as in a map.
    auto* gm = engine().world.create("GameManager")->add<GameManager>();
    gm->inMenu = false;
    spawn("SoundManager", {0, 0});
  }
  eng::World& world() { return engine().world; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) app_->frame(engine().options().frameTime);
  }
  /// Runs the game for `seconds` of play.
  void wait(float seconds) { frames(static_cast<int>(seconds / engine().options().frameTime + 0.5f)); }
  /// A bare player (moving body, circle, PlayerScript) tagged and named "Player".
  PlayerScript* addPlayer(eng::Vec2 at) {
    eng::Entity* e = world().create("Player");
    e->setTag("Player");
    e->setPosition(at);
    e->add<eng::Rigidbody2D>();
    auto* circle = e->add<eng::CircleCollider2D>();
    circle->setRadius(0.12f);
    circle->layer = "Player";
    player = e->add<PlayerScript>();
    return player;
  }
  /// Puts the player somewhere at once (trigger areas hear it at the next step).
  void moveTo(eng::Vec2 at) {
    player->entity().setPosition(at);
    frames(2);
  }
  /// Spawns a template at `at` with field overrides, as a map object would be.
  eng::Entity* spawn(const std::string& name, eng::Vec2 at, nlohmann::json overrides = nlohmann::json::object()) {
    eng::SpawnOptions o;
    o.position = at;
    o.overrides = std::move(overrides);
    return engine().templates.spawn(world(), name, o);
  }
  /// How many sound players play `clip` now.
  int heard(const std::string& clip) {
    int n = 0;
    for (const eng::EntityRef& r : SoundManager::Instance()->pooledObjects)
      if (eng::Entity* e = r.get(); e && e->activeSelf())
        if (auto* source = e->get<eng::AudioSource>(); source && source->clip == clip && source->isPlaying()) ++n;
    return n;
  }
  /// Whether the entity still exists and is switched on; a destroyed one (the
  /// reference cleared) counts as gone, never as memory to read.
  static bool shown(const eng::EntityRef& e) { return e && e->activeInHierarchy(); }
  /// One frame with "Use" going down, then one with it let go.
  void pressUse() {
    run("button Use down");
    frames(1);
    run("button Use up");
    frames(1);
  }

  PlayerScript* player = nullptr;
};

}  // namespace game::testing
