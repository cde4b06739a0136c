/*
 * Fills the labels of the game-over summary when the component starts; nothing here refreshes them
 * afterwards. Each number comes from a source that may be absent, and then falls back to round 1
 * or to zero, so the summary still fills in.
 */
#include "game/frontend/game_over_round_stats.h"

#include <cmath>
#include <string>

#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/play_time_text.h"
#include "game/flow/game_manager.h"
#include "game/flow/round_manager.h"
#include "game/player/player_script.h"
#include "game/records/statistics_manager.h"

namespace game {

namespace {
// An unset label, or one without a UIText, is skipped, so a summary may leave labels out.
void show(const eng::EntityRef& label, const std::string& text) {
  if (eng::Entity* e = label.get())
    if (auto* t = e->get<eng::UIText>()) t->setText(text);
}
}  // namespace

void GameOverRoundStats::describe(eng::ClassBuilder& c) {
  c.field("roundText", &GameOverRoundStats::roundText)
      .field("grubKilledText", &GameOverRoundStats::grubKilledText)
      .field("pointsText", &GameOverRoundStats::pointsText)
      .field("timeText", &GameOverRoundStats::timeText)
      .field("roundManager", &GameOverRoundStats::roundManager);
}
GRUBBLES_COMPONENT(GameOverRoundStats)

void GameOverRoundStats::onStart() {
  if (!roundManager)
    if (RoundManager* r = world().first<RoundManager>()) roundManager = eng::EntityRef(&r->entity());
  eng::Entity* rounds = roundManager.get();
  RoundManager* manager = rounds ? rounds->get<RoundManager>() : nullptr;
  GameManager* gm = GameManager::Instance();
  // The RoundManager's count wins; the game manager's round is used only when no RoundManager was
  // found.
  int round = manager ? manager->getRound() : (gm ? gm->round : 1);
  show(roundText, std::to_string(round));
  show(grubKilledText,
       std::to_string(StatisticsManager::statsManager ? StatisticsManager::statsManager->grubKilled : 0));
  show(pointsText, std::to_string(PlayerScript::current() ? PlayerScript::current()->getPoints() : 0));
  // The floor drops the second still running, so 59.9 counts as 59.
  show(timeText, playTimeText(gm ? static_cast<int>(std::floor(gm->gameTimer)) : 0));
}

}  // namespace game
