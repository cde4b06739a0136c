/*
 * Pulls the numbers of a restored run back into the bounds of kSavedFieldRanges.
 * clampRestoredFields picks the auto-saved components of saved entities, and clampComponent checks
 * each against the whole table. It works on the live fields, so it has to run after the saved
 * values were written into them.
 */
#include "game/flow/save_field_ranges.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace game {

namespace {

// Whole numbers without a fraction, others as they are.
std::string numberText(double v) {
  if (v == static_cast<double>(static_cast<long long>(v))) return std::to_string(static_cast<long long>(v));
  return nlohmann::json(v).dump();
}

void clampComponent(eng::Component& c) {
  const eng::ComponentClass& cls = c.componentClass();
  // No early exit: one class has several rows, and a subclass matches its parent's rows too.
  for (const SavedFieldRange& range : kSavedFieldRanges) {
    if (!cls.isA(range.className)) continue;
    const eng::FieldInfo* f = cls.findField(range.field);
    if (!f || (f->type != eng::FieldType::Int && f->type != eng::FieldType::Float)) continue;
    const nlohmann::json value = f->read(c, nullptr);
    if (!value.is_number()) continue;
    const double was = value.get<double>();
    const double now = std::clamp(was, range.min, range.max);
    // Values within range are not written back. A RoundManager round of -3 becomes 1, and a
    // PlayerScript level of 80 becomes 50.
    if (now == was) continue;
    eng::logWarning("save: " + c.className() + "." + range.field + " " + numberText(was) + " is outside " +
                    numberText(range.min) + ".." + numberText(range.max) + "; read as " + numberText(now));
    // The cast cannot overflow, since every bound in the table fits an int.
    if (f->type == eng::FieldType::Int) f->write(c, static_cast<int>(now), nullptr);
    else f->write(c, static_cast<float>(now), nullptr);
  }
}

// Marked, or a part of a marked entity (its parts travel inside its entry).
bool saved(const eng::Entity* e) {
  for (; e; e = e->parent())
    if (e->autoSave()) return true;
  return false;
}

}  // namespace

void clampRestoredFields(eng::World& world) {
  for (eng::Entity* e : world.allEntities())
    if (saved(e))
      for (auto& c : e->components())
        if (c->componentClass().autoSaved) clampComponent(*c);
}

}  // namespace game
