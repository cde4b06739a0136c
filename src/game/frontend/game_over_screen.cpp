/*
 * Ends the run the first time the overlay is entered, and passes the two buttons on to the game
 * manager. The ending is one ordered sequence: the HUD and music stop, the player data is saved
 * and canSave is cleared, then GameOver carries the results out and the score rows are refreshed.
 * The answer about a high score comes back through a subscription the screen holds, so that must
 * exist before GameOver is published.
 */
#include "game/frontend/game_over_screen.h"

#include <cmath>

#include "engine/core/events_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/common/game_events.h"
#include "game/flow/game_manager.h"
#include "game/player/player_script.h"
#include "game/presentation/music.h"
#include "game/records/stat_script.h"
#include "game/records/statistics_manager.h"

namespace game {

void GameOverScreen::describe(eng::ClassBuilder& c) {
  c.field("hudElements", &GameOverScreen::hudElements)
      .field("thisRoundObj", &GameOverScreen::thisRoundObj)
      .field("newRecord", &GameOverScreen::newRecord)
      .field("music", &GameOverScreen::music)
      .field("statObjList", &GameOverScreen::statObjList)
      .field("moveJoystick", &GameOverScreen::moveJoystick)
      .field("shootJoystick", &GameOverScreen::shootJoystick)
      .operation("mainMenuButton", &GameOverScreen::mainMenuButton)
      .operation("retryButton", &GameOverScreen::retryButton)
      .operation("ended", &GameOverScreen::ended);
}
GRUBBLES_COMPONENT(GameOverScreen)

void GameOverScreen::overlayEntered() {
  // Game over is final for the run: shown again (switched off and on) it ends nothing twice.
  if (!ended_) endRun();
}

void GameOverScreen::endRun() {
  // Set before the other steps, so entering the overlay again while they run cannot start a second
  // ending.
  ended_ = true;
  PlayerScript* player = PlayerScript::current();
  for (const eng::EntityRef& hud : hudElements)
    if (eng::Entity* e = hud.get()) e->setActive(false);
  if (!music)
    if (Music* m = world().first<Music>()) music = eng::EntityRef(&m->entity());
  if (eng::Entity* m = music.get())
    if (auto* track = m->get<Music>()) track->stopMusic();

  GameManager* gm = GameManager::Instance();
  if (gm) {
    // Saved before canSave drops, so the flag cannot stand in the way of this last write.
    gm->savePlayerData();
    gm->canSave = false;
  }

  // The records act on the event; a place in the table comes back as HighScorePlaced.
  placed_ = eng::events().subscribe<HighScorePlaced>([this](const HighScorePlaced& placed) {
    // Places count from 1 and the list from 0, so place 1 marks statObjList[0]. A place beyond the
    // rows changes nothing: the result line stays and no row is marked.
    if (placed.place < 1 || placed.place > static_cast<int>(statObjList.size())) return;
    if (eng::Entity* line = thisRoundObj.get()) line->setActive(false);
    if (eng::Entity* sign = newRecord.get()) sign->setActive(true);
    if (eng::Entity* row = statObjList[placed.place - 1].get())
      if (auto* stat = row->get<StatScript>()) stat->setAsRecord();
  });
  // Without a game manager, statistics or player the event still goes out, with round 1 and zeros
  // in the gaps. A timer of 125.8 is reported as 125 seconds.
  GameOver over;
  over.round = gm ? gm->round : 1;
  over.kills = StatisticsManager::statsManager ? StatisticsManager::statsManager->grubKilled : 0;
  over.points = player ? player->getPoints() : 0;
  over.seconds = gm ? static_cast<int>(std::floor(gm->gameTimer)) : 0;
  eng::events().publish(over);
  // The table now holds this game, so the rows read it again.
  for (const eng::EntityRef& ref : statObjList)
    if (eng::Entity* row = ref.get())
      if (auto* stat = row->get<StatScript>()) stat->adjust();

  if (player) player->clearSaveFile();
  if (player) {
    // A stick set on the screen itself wins; the player's own only fills a gap.
    if (!moveJoystick) moveJoystick = player->moveJoystick;
    if (!shootJoystick) shootJoystick = player->shootJoystick;
  }
  // Loops over pointers because a braced list of the references themselves would copy them.
  for (const eng::EntityRef* stick : {&moveJoystick, &shootJoystick})
    if (eng::Entity* e = stick->get()) e->setActive(false);
}

void GameOverScreen::mainMenuButton() {
  if (GameManager* gm = GameManager::Instance()) gm->loadMainMenu();
}

void GameOverScreen::retryButton() {
  if (GameManager* gm = GameManager::Instance()) gm->reloadMap();
}

}  // namespace game
