#pragma once
// Counts the rounds of a run (the entity tagged "RoundManager"): how many
// Grubbles a round brings by difficulty and number, the next round once all
// of them were spawned and killed, the last Grubble's speed-up, boss mode,
// and the banner. Every fifth round is special: special kinds only.
// Play-timer seconds throughout.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class SpawnerScript;
class EnemyController;

class RoundManager : public eng::Component {
  GRUBBLES_COMPONENT_BODY(RoundManager)
  /// Copied from the game manager at start.
  std::string difficulty = "Normal";
  /// Entity carrying the SpawnerScript, and the one carrying the EnemyController.
  eng::EntityRef spawnerObject;
  eng::EntityRef enemyController;
  /// Round banner (carries RoundTextScript).
  eng::EntityRef roundText;
  /// Search-box manager.
  eng::EntityRef boxManager;
  /// HUD parts swapped in boss mode.
  eng::EntityRef inventoryIcons, bossHealthBar, xpBar;
  /// Music player (carries Music).
  eng::EntityRef music;
  /// Already started; saved, so a continued run skips the first round's set-up.
  bool loadingSave = false;
  int round = 1;
  /// Size of the current round.
  int grubToSpawn = 6;
  /// Saved with the run; nothing reads it.
  int grubIncrease = 0;
  /// Grubbles of this round not spawned yet.
  int grubLeftToSpawn = 0;
  bool bossMode = false;
  /// Round-size factor of the current round.
  float spawnMultiplier = 0;
  /// Round-size scale.
  float zombieNumber = 24;
  /// Mid-round advert countdown (phones).
  eng::EntityRef midRoundAd;
  /// Play timer of the last mid-round advert.
  float midRoundTimer = 0;
  /// The last Grubble's speed-up was applied this round.
  bool setLastGrubFast = false;

  void nextRound();
  void setBossMode(bool enable);
  int getRound() const { return round; }
  const std::string& getDifficulty() const { return difficulty; }
  int getGrubLeftToSpawn() const { return grubLeftToSpawn; }
  int getGrubToSpawn() const { return grubToSpawn; }
  bool isBossMode() const { return bossMode; }
  int getEnemyListSize() const;
  /// Subtracts n, never below 0.
  void reduceGrubLeftToSpawn(int n);

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  /// The size of the current round into spawnMultiplier, grubToSpawn, grubLeftToSpawn.
  void computeRoundSize();
  SpawnerScript* spawner() const;
  EnemyController* registry() const;
  void showBanner();
  /// A fresh run's first round, set up as the map is made so that the
  /// spawner's first interval never depends on which of the two starts
  /// first; a restored run's saved fields (written when the map is made,
  /// before or after this) win.
  void firstRound();
};

}  // namespace game
