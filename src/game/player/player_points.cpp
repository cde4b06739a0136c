// The player's points: what enemies pay for hits and kills, with double
// points and the point-gain skill.
#include "engine/core/events_service.h"
#include "game/common/game_events.h"
#include "game/player/player_script.h"

namespace game {

namespace {
/// Every ten point-gain skill points multiply the pay once more.
constexpr int kPointGainStep = 10;
}  // namespace

void PlayerScript::listenForRewards() {
  hitPaid_ = eng::events().subscribe<EnemyHit>([this](const EnemyHit& hit) {
    if (hit.hitWorth > 0) addPoints(hit.hitWorth);
  });
  killPaid_ = eng::events().subscribe<EnemyKilled>([this](const EnemyKilled& kill) {
    addPoints(kill.deathWorth);
    addXp(kill.xpWorth);
  });
}

void PlayerScript::addPoints(int pointsToAdd) {
  int gained = doublePointsActive ? pointsToAdd * 2 : pointsToAdd;
  gained *= pointGainPoints / kPointGainStep + 1;
  points += gained;
}

}  // namespace game
