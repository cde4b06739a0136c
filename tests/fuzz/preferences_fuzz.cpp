// The settings file read at every start.
#include "engine/storage/preferences.h"
#include "fuzz_target.h"

GRUBBLES_FUZZ_TARGET(preferences) {
  fuzz::engine();  // silences the log
  eng::Preferences prefs(fuzz::inputFile(data, size, "Preferences.json"));
  for (const char* key : {"musicVolume", "sfxVolume", "brightness", "HighQuality", "Bloom"}) {
    prefs.getFloat(key, 1);
    prefs.getString(key, "Enabled");
  }
  prefs.setFloat("musicVolume", 0.5f);
  prefs.flush();
  return 0;
}
