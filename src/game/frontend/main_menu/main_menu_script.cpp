/*
 * Runs the menu as a set of screens and turns the player's choice into a map start. Opening a
 * screen goes through showScreen, which keeps the history, and then showOnly, which switches the
 * entities; back pops that history. The selectors write their choice into the GameManager, where
 * showMapState picks it up each frame for the lobby and play reads it to start a run. Both play
 * and loadSave end in leaveForMap, which gives the start to the fade cover, or runs it directly
 * when there is none.
 */
#include "game/frontend/main_menu/main_menu_script.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_service.h"
#include "engine/scene/entity.h"
#include "engine/services/web_page.h"
#include "engine/storage/preferences_service.h"
#include "engine/storage/saves_service.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/component_of.h"
#include "game/common/names.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_keys.h"
#include "game/frontend/main_menu/main_menu_difficulty.h"
#include "game/frontend/main_menu/main_menu_fade.h"
#include "game/frontend/main_menu/main_menu_load_save_text.h"
#include "game/frontend/main_menu/main_menu_map.h"

namespace game {

namespace {
constexpr const char* kShownPrivacyPolicy = "ShownPrivacyPolicy";

// A reference without an entity is skipped, so a scene may leave screens or buttons unset.
void show(const eng::EntityRef& ref, bool on) {
  if (eng::Entity* e = ref.get()) e->setActive(on);
}

/// The saved run, when it can be continued and its map exists.
std::optional<ContinuableRun> runToContinue() {
  std::optional<ContinuableRun> run = continuableRun();
  // An empty text from mapProblem means the map can start. Any other answer drops the run here, so
  // the player gets the lobby instead of a prompt that could not be honoured.
  if (run && !GameManager::mapProblem(run->mapName).empty()) return std::nullopt;
  return run;
}
}  // namespace

void MainMenuScript::describe(eng::ClassBuilder& c) {
  c.field("generalButton", &MainMenuScript::generalButton)
      .field("loadScreen", &MainMenuScript::loadScreen)
      .field("singlePlayerLobby", &MainMenuScript::singlePlayerLobby)
      .field("settingsScreen", &MainMenuScript::settingsScreen)
      .field("statScreen", &MainMenuScript::statScreen)
      .field("privacyButton", &MainMenuScript::privacyButton)
      .field("mapScript1", &MainMenuScript::mapScript1)
      .field("diffScript1", &MainMenuScript::diffScript1)
      .field("mapScript2", &MainMenuScript::mapScript2)
      .field("diffScript2", &MainMenuScript::diffScript2)
      .field("btnLobbyLeftMap", &MainMenuScript::btnLobbyLeftMap)
      .field("btnLobbyRightMap", &MainMenuScript::btnLobbyRightMap)
      .field("btnLobbyLeftDifficulty", &MainMenuScript::btnLobbyLeftDifficulty)
      .field("btnLobbyRightDifficulty", &MainMenuScript::btnLobbyRightDifficulty)
      .field("btnHSLeftMap", &MainMenuScript::btnHSLeftMap)
      .field("btnHSRightMap", &MainMenuScript::btnHSRightMap)
      .field("btnHSLeftDifficulty", &MainMenuScript::btnHSLeftDifficulty)
      .field("btnHSRightDifficulty", &MainMenuScript::btnHSRightDifficulty)
      .field("startButton", &MainMenuScript::startButton)
      .field("lobbyMessage", &MainMenuScript::lobbyMessage)
      .field("screens", &MainMenuScript::screens)
      .field("fade", &MainMenuScript::fade)
      .field("settingsSneakyFix", &MainMenuScript::settingsSneakyFix)
      .operation("singleplayerButton", &MainMenuScript::singleplayerButton)
      .operation("play", &MainMenuScript::play)
      .operation("loadSave", &MainMenuScript::loadSave)
      .operation("resetInfo", &MainMenuScript::resetInfo)
      .operation("showMainScreen", &MainMenuScript::showMainScreen)
      .operation("showLobby", &MainMenuScript::showLobby)
      .operation("showSettings", &MainMenuScript::showSettings)
      .operation("showStats", &MainMenuScript::showStats)
      .operation("open", &MainMenuScript::open)
      .operation("back", &MainMenuScript::back)
      .operation("openPrivacyPage", &MainMenuScript::openPrivacyPage);
}
GRUBBLES_COMPONENT(MainMenuScript)

void MainMenuScript::onStart() {
  // Switched on for one frame so that its start applies the stored settings.
  show(settingsScreen, true);
  // The "No" default shows the button to a player with nothing stored; openPrivacyPage stores
  // "Yes".
  show(privacyButton, eng::preferences().getString(kShownPrivacyPolicy, "No") == "No");
}

void MainMenuScript::onFrame() {
  // Ends the one frame that onStart gave the settings screen. The flag makes this happen once;
  // without it the screen would be closed again on every frame after the player opened it.
  if (!settingsSneakyFix) {
    show(settingsScreen, false);
    settingsSneakyFix = true;
  }
  auto& input = eng::input();
  if (input.keyDown("Escape") || input.gamepadButtonDown("b")) back();
  showMapState();
}

void MainMenuScript::showOnly(const eng::Entity* target) {
  // Walks both the named fields and the list. Entities are compared by pointer, so one that
  // appears in both is given the same state twice.
  for (const eng::EntityRef* s : {&generalButton, &loadScreen, &singlePlayerLobby, &settingsScreen, &statScreen})
    show(*s, s->get() == target);
  for (const eng::EntityRef& s : screens) show(s, s.get() == target);
}

void MainMenuScript::showScreen(const eng::EntityRef& screen, bool fromHere) {
  eng::Entity* target = screen.get();
  // A screen without an entity leaves the current one up and the history untouched.
  if (!target) return;
  // History grows only through `open`; the other ways to a screen clear it, so back leads from
  // them to the main screen. Opening the screen that already shows adds no entry, which would cost
  // an extra press on the way back. Before the first call current_ is empty, so nothing is pushed
  // then either, and back falls through to showMainScreen.
  if (!fromHere || target == generalButton.get()) {
    cameFrom_.clear();
  } else if (current_.get() && current_.get() != target) {
    cameFrom_.push_back(current_);
  }
  current_ = screen;
  showOnly(target);
}

void MainMenuScript::showMainScreen() { showScreen(generalButton); }
void MainMenuScript::showSettings() { showScreen(settingsScreen); }
void MainMenuScript::showStats() { showScreen(statScreen); }

void MainMenuScript::showLobby() {
  // Reset before showing, so the lobby opens on the defaults and not on what the high-score
  // selectors last wrote into the GameManager.
  resetInfo();
  showScreen(singlePlayerLobby);
}

void MainMenuScript::open(const std::string& screenName) {
  for (const eng::EntityRef& s : screens)
    if (eng::Entity* e = s.get(); e && e->name() == screenName) return showScreen(s, true);
  eng::logWarning("MainMenuScript.open: the menu has no screen \"" + screenName + "\"");
}

void MainMenuScript::back() {
  // Entries whose entity is gone are dropped until a living one is found. This calls showOnly and
  // not showScreen, which would clear the rest of the history: with A and B stored, going back
  // from C shows B and keeps A for the next press.
  while (!cameFrom_.empty()) {
    eng::EntityRef previous = cameFrom_.back();
    cameFrom_.pop_back();
    if (eng::Entity* e = previous.get()) {
      current_ = previous;
      return showOnly(e);
    }
  }
  eng::Entity* main = generalButton.get();
  // When the main screen is already active there is nothing to do, so Escape has no effect there.
  if (main && !main->activeSelf()) showMainScreen();
}

void MainMenuScript::singleplayerButton() {
  if (std::optional<ContinuableRun> run = runToContinue()) {
    if (auto* text = componentOf<MainMenu_LoadSaveFileText>(loadScreen)) text->showRun(*run);
    showScreen(loadScreen);
    return;
  }
  showLobby();
}

// Polled from onFrame because the selectors write to the GameManager without telling the menu.
// shownMap_ starts empty, so the first map name found counts as a change.
void MainMenuScript::showMapState() {
  GameManager* gm = GameManager::Instance();
  if (!gm || gm->mapName == shownMap_) return;
  // Looked up once per change: whether a map is built is a file test.
  shownMap_ = gm->mapName;
  const bool built = GameManager::mapProblem(shownMap_).empty();
  if (auto* button = componentOf<eng::UIButton>(startButton)) button->setInteractable(built);
  if (auto* text = componentOf<eng::UIText>(lobbyMessage))
    text->setText(built ? "" : "The " + shownMap_ + " is not built yet. Pick the House for now!");
}

void MainMenuScript::play() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // The choice may have changed since the last frame's check, so the button and the message are
  // brought up to date before the press is judged.
  showMapState();
  // Tested before the save file is deleted: a map that cannot start must not cost the player the
  // saved run.
  if (!GameManager::mapProblem(gm->mapName).empty()) return;
  auto& store = eng::saves();
  if (store.fileExists(kRunSaveFile)) store.deleteFile(kRunSaveFile);
  leaveForMap(gm->mapName, gm->difficulty);
}

void MainMenuScript::loadSave() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // Looked up again instead of being kept from the prompt, so a run that has gone in the meantime
  // leads to the lobby.
  std::optional<ContinuableRun> run = runToContinue();
  if (!run) {
    showLobby();
    return;
  }
  // The GameManager and the stored flag are both set before leaveForMap, because without a cover
  // the map starts inside that call.
  gm->loadSave = true;
  gm->mapName = run->mapName;
  gm->difficulty = run->difficulty;
  saveKeys::write(saveKeys::kLoadSave, true);
  leaveForMap(run->mapName, run->difficulty);
}

void MainMenuScript::leaveForMap(const std::string& mapName, const std::string& difficulty) {
  // The map and difficulty chosen now, whatever the selectors do while it fades.
  auto start = [mapName, difficulty] {
    // The captured copies are written back just before startMap, which takes no arguments, so they
    // replace anything a selector put there during the fade.
    if (GameManager* gm = GameManager::Instance()) {
      gm->mapName = mapName;
      gm->difficulty = difficulty;
      gm->startMap();
    }
  };
  auto* cover = fade.get() ? fade.get()->get<MainMenuFAde>() : nullptr;
  if (!cover) {
    start();
    return;
  }
  // The first request wins; a later one returns before it touches the canvas.
  if (cover->fadingOut()) return;
  // Nothing moves the focus while the screen goes black.
  if (auto* canvas = entity().get<eng::Canvas>()) canvas->navigation = false;
  cover->fadeOutThen(start);
}

void MainMenuScript::resetInfo() {
  // setDiffNormal changes only its selector and does not publish, so the difficulty has to be
  // written here. Each map selector's resetInfo writes kMapNames[0] into the GameManager again, so
  // that entry and kDefaultMap must name the same map.
  if (GameManager* gm = GameManager::Instance()) {
    gm->mapName = kDefaultMap;
    gm->difficulty = kDefaultDifficulty;
  }
  for (const eng::EntityRef* ref : {&mapScript1, &mapScript2})
    if (auto* map = componentOf<MainMenu_Map>(*ref)) map->resetInfo();
  for (const eng::EntityRef* ref : {&diffScript1, &diffScript2})
    if (auto* diff = componentOf<MainMenu_Difficulty>(*ref)) diff->setDiffNormal();
  // The first map has nothing to its left, so only the left map arrows hide. "Normal" has a
  // neighbour on both sides, so both difficulty arrows show.
  show(btnLobbyLeftMap, false);
  show(btnHSLeftMap, false);
  for (const eng::EntityRef* arrow : {&btnLobbyRightMap, &btnLobbyLeftDifficulty, &btnLobbyRightDifficulty,
                                      &btnHSRightMap, &btnHSLeftDifficulty, &btnHSRightDifficulty})
    show(*arrow, true);
}

void MainMenuScript::openPrivacyPage() {
  eng::openWebPage(eng::engine().services.privacyPolicyUrl);
  eng::preferences().setString(kShownPrivacyPolicy, "Yes");
  // Written out now rather than with some later change, since onStart reads the value when the
  // menu next starts.
  eng::preferences().flush();
}

}  // namespace game
