/*
 * Drives a run from round to round. onCreate checks the map's links and numbers and sizes a fresh
 * run's first round; onStart records the run in the save keys and shows the banner. After that
 * onFrame polls two counts, the Grubbles left to spawn and those alive in the registry, and calls
 * nextRound when both are 0. computeRoundSize refills the first count and reduceGrubLeftToSpawn
 * lowers it. Boss mode holds this advance back until setBossMode(false) starts the next round
 * itself.
 */
#include "game/flow/round_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/content_error.h"
#include "engine/core/events_service.h"
#include "engine/input/input_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/sound/audio_source.h"
#include "game/common/game_events.h"
#include "game/flow/enemy_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/round_tables.h"
#include "game/flow/round_text.h"
#include "game/flow/save_keys.h"
#include "game/flow/spawner_script.h"
#include "game/player/player_script.h"
#include "game/presentation/music.h"

namespace game {

namespace {
/// Every fifth round is special.
constexpr int kSpecialEvery = 5;
/// Phones show a mid-round advert when round 3 begins, then at most every 300 s of play.
constexpr int kFirstAdRound = 3;
constexpr float kAdInterval = 300;

void show(const eng::EntityRef& ref, bool on) {
  if (eng::Entity* e = ref.get()) e->setActive(on);
}
}  // namespace

// Some of these names are matched as text elsewhere: kSavedFieldRanges lists round, grubToSpawn,
// grubLeftToSpawn and zombieNumber, and a row whose field is not found is skipped silently. Rename
// a field in both places, and in the saved list below.
void RoundManager::describe(eng::ClassBuilder& c) {
  c.field("difficulty", &RoundManager::difficulty)
      .field("spawnerObject", &RoundManager::spawnerObject)
      .field("enemyController", &RoundManager::enemyController)
      .field("roundText", &RoundManager::roundText)
      .field("boxManager", &RoundManager::boxManager)
      .field("inventoryIcons", &RoundManager::inventoryIcons)
      .field("bossHealthBar", &RoundManager::bossHealthBar)
      .field("xpBar", &RoundManager::xpBar)
      .field("music", &RoundManager::music)
      .field("loadingSave", &RoundManager::loadingSave)
      .field("round", &RoundManager::round)
      .field("grubToSpawn", &RoundManager::grubToSpawn)
      .field("grubIncrease", &RoundManager::grubIncrease)
      .field("grubLeftToSpawn", &RoundManager::grubLeftToSpawn)
      .field("bossMode", &RoundManager::bossMode)
      .field("spawnMultiplier", &RoundManager::spawnMultiplier)
      .field("zombieNumber", &RoundManager::zombieNumber)
      .field("midRoundAd", &RoundManager::midRoundAd)
      .field("midRoundTimer", &RoundManager::midRoundTimer)
      .field("setLastGrubFast", &RoundManager::setLastGrubFast)
      .saved({"difficulty", "loadingSave", "round", "grubToSpawn", "grubIncrease", "grubLeftToSpawn", "bossMode",
              "spawnMultiplier", "zombieNumber", "midRoundTimer"})
      .operation("nextRound", &RoundManager::nextRound)
      .operation("setBossMode", &RoundManager::setBossMode)
      .operation("getRound", &RoundManager::getRound)
      .operation("getDifficulty", &RoundManager::getDifficulty)
      .operation("getGrubLeftToSpawn", &RoundManager::getGrubLeftToSpawn)
      .operation("getGrubToSpawn", &RoundManager::getGrubToSpawn)
      .operation("isBossMode", &RoundManager::isBossMode)
      .operation("getEnemyListSize", &RoundManager::getEnemyListSize)
      .operation("reduceGrubLeftToSpawn", &RoundManager::reduceGrubLeftToSpawn);
}
GRUBBLES_COMPONENT(RoundManager)

SpawnerScript* RoundManager::spawner() const {
  eng::Entity* e = spawnerObject.get();
  return e ? e->get<SpawnerScript>() : nullptr;
}

EnemyController* RoundManager::registry() const {
  eng::Entity* e = enemyController.get();
  return e ? e->get<EnemyController>() : nullptr;
}

int RoundManager::getEnemyListSize() const {
  EnemyController* r = registry();
  return r ? r->count() : 0;
}

// The floor at 0 matters because onFrame ends a round on exactly 0; a negative count would keep
// the round open for good.
void RoundManager::reduceGrubLeftToSpawn(int n) { grubLeftToSpawn = std::max(grubLeftToSpawn - n, 0); }

void RoundManager::onCreate() {
  if (!spawner()) throw eng::ContentError(entity().name(), "RoundManager.spawnerObject links no SpawnerScript");
  if (!registry()) throw eng::ContentError(entity().name(), "RoundManager.enemyController links no EnemyController");
  // The finite test is needed for NaN, which compares false with everything and would pass the
  // test for a negative number.
  if (!std::isfinite(zombieNumber) || zombieNumber < 0)
    throw eng::ContentError(entity().name(), "RoundManager.zombieNumber must be a number of 0 or more");
  if (round < 1) throw eng::ContentError(entity().name(), "RoundManager.round must be 1 or more");
  if (grubToSpawn < 0 || grubLeftToSpawn < 0)
    throw eng::ContentError(entity().name(), "RoundManager: Grubble counts must be 0 or more");
  // The map's own value, before the game manager's (checked when a run starts) replaces it.
  if (!rounds::baseGrubs(difficulty))
    throw eng::ContentError(entity().name(), "RoundManager.difficulty \"" + difficulty +
                                                 "\" has no row in the round tables (Easy, Normal, Hard, Nightmare)");
  firstRound();
}

void RoundManager::onStart() {
  GameManager* gm = GameManager::Instance();
  saveKeys::write(saveKeys::kDifficulty, difficulty);
  if (gm) saveKeys::write(saveKeys::kMapName, gm->mapName);
  saveKeys::write(saveKeys::kRound, round);
  // Set only after firstRound, called from onCreate, has looked at it. Stored with the run, it
  // tells a continued map to keep its saved round size.
  loadingSave = true;
  if (gm) gm->round = round;
  showBanner();
}

// The difficulty is taken from the game manager even in a continued run; only the round size is
// left alone when loadingSave is set.
void RoundManager::firstRound() {
  if (GameManager* gm = GameManager::Instance()) difficulty = gm->difficulty;
  if (loadingSave) return;
  if (auto m = rounds::spawnMultiplier(difficulty, 1)) spawnMultiplier = *m;
  computeRoundSize();
}

// Normal with zombieNumber 24 and factor 0.15 gives 24 x 0.15 = 3.6, cut to 3, plus the base 3: 6
// Grubbles. For an unknown difficulty grubToSpawn stays as it was, but the count left to spawn is
// still refilled from it.
void RoundManager::computeRoundSize() {
  if (auto size = rounds::roundSize(difficulty, zombieNumber, spawnMultiplier)) grubToSpawn = *size;
  grubLeftToSpawn = grubToSpawn;
}

void RoundManager::showBanner() {
  if (eng::Entity* banner = roundText.get())
    if (auto* text = banner->get<RoundTextScript>()) text->updateRoundText(round);
}

void RoundManager::onFrame() {
  const int alive = getEnemyListSize();
  // Both counts must be 0: with Grubbles still to spawn, an empty registry is only a pause between
  // spawns.
  if (!bossMode && grubLeftToSpawn == 0 && alive == 0) nextRound();
  // When nextRound has just run with a difficulty from the tables, the new count is at least the
  // base of 2, so this waits for the new round's last Grubble. The flag makes the speed-up happen
  // once a round.
  if (!setLastGrubFast && grubLeftToSpawn == 0 && getEnemyListSize() == 1) {
    if (EnemyController* r = registry()) r->IncreaseLastGrubSpeed();
    setLastGrubFast = true;
  }
}

void RoundManager::nextRound() {
  // The number goes up first because the factor, the special-round test, the banner, the save key
  // and the event below all use the new round.
  round += 1;
  if (auto m = rounds::spawnMultiplier(difficulty, round)) spawnMultiplier = *m;
  computeRoundSize();
  // The spawner is called once the new factor and counts are in place, so setSpawnInfo cannot meet
  // the old round's size here.
  if (SpawnerScript* s = spawner()) {
    s->setSpawnInfo();
    // Assigned in each round and not just in special ones, so round 5 switches it on and round 6
    // switches it off again.
    s->spawnOnlySpecial = round % kSpecialEvery == 0;
  }
  showBanner();
  GameManager* gm = GameManager::Instance();
  if (gm) gm->round = round;
  saveKeys::write(saveKeys::kRound, round);
  // Search boxes, statistics (the highest round, the round achievements) and the like hear of it here.
  eng::events().publish(RoundStarted{round, difficulty});
  if (auto* sound = entity().get<eng::AudioSource>()) sound->play();
  setLastGrubFast = false;
  // Either condition is enough. If round 3 begins at 200 s the advert shows and the timer becomes
  // 200, so the next one comes with the first round that begins at 500 s or later.
  if (eng::input().isPhone() && (round == kFirstAdRound || playTimer() - midRoundTimer >= kAdInterval)) {
    midRoundTimer = playTimer();
    show(midRoundAd, true);
  }
}

// Swaps the HUD and the music between the two modes. Entering clears the registry's enemies but
// leaves grubLeftToSpawn untouched; leaving replaces that count through nextRound, so an
// interrupted round is not resumed.
void RoundManager::setBossMode(bool enable) {
  bossMode = enable;
  show(inventoryIcons, !enable);
  show(xpBar, !enable);
  show(bossHealthBar, enable);
  if (eng::Entity* m = music.get())
    if (auto* player = m->get<Music>()) player->setBossMusic(enable);
  show(roundText, !enable);
  if (enable) {
    if (EnemyController* r = registry()) r->RemoveAllEnemies();
  } else {
    // Comes after the banner has been shown again above, so that the new round's text and
    // animation go to a banner that is switched on.
    nextRound();
  }
}

}  // namespace game
