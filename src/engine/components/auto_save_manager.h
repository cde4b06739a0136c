#pragma once
// Saves and restores a run: every entity marked for auto-save writes the
// listed fields of its auto-saved components (in their declared order) into
// the default save file. Entities made at run time are saved with their
// template and made again on load; scene entities are matched by their map id,
// and marked scene entities missing from the save (picked up, destroyed) go.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class AutoSaveManager : public Component {
  GRUBBLES_COMPONENT_BODY(AutoSaveManager)
  /// Key of the whole auto-save in the default save file.
  std::string saveKey = "AutoSave";

  void saveAll();
  /// Returns false when the save holds nothing to restore, or when a restore
  /// is already under way (something the restore made asked for another).
  /// Run-time entries are spawned only from templates marked "autoSave".
  bool loadAll();
};

}  // namespace eng
