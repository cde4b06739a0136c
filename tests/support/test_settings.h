#pragma once
// Game settings for engine tests. The buttons, axes and layers are the ones
// the shipped content (assets/input/bindings.json, assets/project.json)
// declares; the app and file names are the tests' own, so a test shows the
// engine writes where it is told.
#include "engine/app/game_settings.h"

namespace eng::testing {

inline GameSettings testGameSettings() {
  GameSettings s;
  s.appName = "EngineTest";
  s.dataOrganisation = "EngineTests";
  s.dataFolder = "EngineTest";
  s.defaultSaveFile = "run.save";
  s.preferencesFile = "settings.json";
  s.confirmButton = "Use";
  s.clickButton = "Fire1";
  s.horizontalAxis = "Horizontal";
  s.verticalAxis = "Vertical";
  s.bindingsPreference = "Controls";
  s.touchSticksPreference = "Sticks";
  s.tileObjectLayer = "Furniture";
  return s;
}

}  // namespace eng::testing
