#pragma once
// The one restore of a continued run. The map's LoadScript calls it once the
// whole map has been created and before anything starts; GameManager.load()
// calls the same routine.
namespace game {

/// Loads every auto-saved component through the map's auto-save manager,
/// brings the restored values into their ranges (save_field_ranges.h) and
/// sets the play timer from the checked "gameTimer". Returns false when the
/// save held nothing this map can restore (the play timer is still set).
bool restoreRun();

}  // namespace game
