#include "game/frontend/hud_counters.h"

#include <string>

#include "engine/scene/world.h"
#include "engine/ui/ui_widgets.h"
#include "game/player/player_script.h"

namespace game {

namespace {
PlayerScript* findPlayer(eng::World& world) {
  eng::Entity* e = world.findWithTag("Player");
  return e ? e->get<PlayerScript>() : nullptr;
}

void show(eng::Entity& e, const std::string& text) {
  if (auto* label = e.get<eng::UIText>()) label->setText(text);
}
}  // namespace

void PointsTextScript::describe(eng::ClassBuilder& c) { (void)c; }
GRUBBLES_COMPONENT(PointsTextScript)

void PointsTextScript::onStart() { player_ = findPlayer(world()); }

void PointsTextScript::onFrame() {
  if (player_) show(entity(), std::to_string(player_->wallet.points));
}

void ScrapMetalCounter::describe(eng::ClassBuilder& c) { (void)c; }
GRUBBLES_COMPONENT(ScrapMetalCounter)

void ScrapMetalCounter::onStart() { player_ = findPlayer(world()); }

void ScrapMetalCounter::onFrame() {
  if (player_) show(entity(), "x" + std::to_string(player_->wallet.scrap));
}

}  // namespace game
