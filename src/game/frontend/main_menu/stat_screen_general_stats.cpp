/*
 * Takes one snapshot of the lifetime counters and writes each into its label as text. Start and
 * activation both run the same refresh, and it can also be called by name as an operation. Nothing
 * is kept between calls.
 */
#include "game/frontend/main_menu/stat_screen_general_stats.h"

#include <string>

#include "engine/scene/entity.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/play_time_text.h"
#include "game/records/records_view.h"

namespace game {

void StatScreen_GeneralStats::describe(eng::ClassBuilder& c) {
  c.field("playTimeText", &StatScreen_GeneralStats::playTimeText)
      .field("gamesPlayedText", &StatScreen_GeneralStats::gamesPlayedText)
      .field("highestRoundText", &StatScreen_GeneralStats::highestRoundText)
      .field("grubKilledText", &StatScreen_GeneralStats::grubKilledText)
      .field("damageDealtText", &StatScreen_GeneralStats::damageDealtText)
      .field("pointsGainedText", &StatScreen_GeneralStats::pointsGainedText)
      .operation("refresh", &StatScreen_GeneralStats::refresh);
}
GRUBBLES_COMPONENT(StatScreen_GeneralStats)

void StatScreen_GeneralStats::refresh() {
  const records::LifetimeStats stats = records::lifetimeStats();
  // A label that is unset, or whose entity has no UIText, is skipped, so the others are still
  // filled in.
  auto put = [](const eng::EntityRef& ref, const std::string& text) {
    if (eng::Entity* e = ref.get())
      if (auto* label = e->get<eng::UIText>()) label->setText(text);
  };
  // The game:: prefix is needed because the member playTimeText hides the function of the same
  // name.
  put(playTimeText, game::playTimeText(stats.seconds));
  put(gamesPlayedText, std::to_string(stats.totalGamesPlayed));
  put(highestRoundText, std::to_string(stats.highestRound));
  put(grubKilledText, std::to_string(stats.totalGrubblesKilled));
  put(damageDealtText, records::damageText(stats.totalAmountDamageDealt));
  put(pointsGainedText, std::to_string(stats.totalPoints));
}

}  // namespace game
