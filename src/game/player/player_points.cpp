// What enemies pay the player: a hit's points, a kill's points and experience.
#include "engine/core/events_service.h"
#include "game/common/game_events.h"
#include "game/player/player_script.h"

namespace game {

void PlayerScript::listenForRewards() {
  hitPaid_ = eng::events().subscribe<EnemyHit>([this](const EnemyHit& hit) {
    if (hit.hitWorth > 0) addPoints(hit.hitWorth);
  });
  killPaid_ = eng::events().subscribe<EnemyKilled>([this](const EnemyKilled& kill) {
    addPoints(kill.deathWorth);
    addXp(kill.xpWorth);
  });
}

}  // namespace game
