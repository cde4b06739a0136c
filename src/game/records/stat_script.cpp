/*
 * Fills one row of labels from one place of a saved score table. onStart fills it once, and a
 * screen calls adjust again for another map or difficulty or after the table has changed.
 * setAsRecord only alters the look, so it can be combined with either form of adjust. Labels that
 * are unset or carry no UIText are skipped.
 */
#include "game/records/stat_script.h"

#include <algorithm>
#include <string>

#include "engine/scene/entity.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/names.h"
#include "game/common/play_time_text.h"
#include "game/flow/game_manager.h"
#include "game/records/high_scores.h"

namespace game {

namespace {
constexpr eng::Color kRecordColour{1.0f, 0.92f, 0.016f, 1.0f};

eng::UIText* label(const eng::EntityRef& ref) {
  eng::Entity* e = ref.get();
  return e ? e->get<eng::UIText>() : nullptr;
}
}  // namespace

void StatScript::describe(eng::ClassBuilder& c) {
  c.field("place", &StatScript::place)
      .field("round", &StatScript::round)
      .field("grubKilled", &StatScript::grubKilled)
      .field("points", &StatScript::points)
      .field("timeText", &StatScript::timeText)
      .field("emptyText", &StatScript::emptyText)
      .field("recordMark", &StatScript::recordMark)
      .operation("adjust", static_cast<void (StatScript::*)()>(&StatScript::adjust))
      .operation("setAsRecord", &StatScript::setAsRecord);
}
GRUBBLES_COMPONENT(StatScript)

void StatScript::onCreate() { place = std::clamp(place, 0, records::kHighScorePlaces - 1); }

// The clamp in onCreate has to come first, because adjust indexes the table with place unchecked.
void StatScript::onStart() { adjust(); }

void StatScript::adjust() {
  GameManager* gm = GameManager::Instance();
  // Without a game manager the row falls back to the default map and difficulty.
  adjust(gm ? gm->mapName : kDefaultMap, gm ? gm->difficulty : kDefaultDifficulty);
}

void StatScript::adjust(const std::string& mapName, const std::string& difficulty) {
  // The whole table is read from the player file on each call and one place is kept, so scores not
  // yet saved do not show.
  const records::HighScore s = records::loadHighScores(mapName, difficulty)[place];
  // Every game reaches round 1, so round 0 is a place still free.
  if (s.round == 0 && !emptyText.empty()) {
    // All four labels are replaced together, so no zero is left beside the placeholder.
    for (const eng::EntityRef* ref : {&round, &grubKilled, &points, &timeText})
      if (auto* t = label(*ref)) t->setText(emptyText);
    return;
  }
  if (auto* t = label(round)) t->setText(std::to_string(s.round));
  if (auto* t = label(grubKilled)) t->setText(std::to_string(s.kills));
  if (auto* t = label(points)) t->setText(std::to_string(s.points));
  if (auto* t = label(timeText)) t->setText(playTimeText(s.time));
}

void StatScript::setAsRecord() {
  for (const eng::EntityRef* ref : {&round, &grubKilled, &points, &timeText})
    if (auto* t = label(*ref)) t->setColor(kRecordColour);
  if (eng::Entity* mark = recordMark.get()) mark->setActive(true);
}

}  // namespace game
