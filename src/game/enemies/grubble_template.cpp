/*
 * Vets a template's JSON without spawning anything. The checks run from the presence of the
 * template and its components, through number ranges, to sound clips. The first rule broken throws
 * a ContentError and ends the check, so one call reports one problem. A Grubble field the template
 * leaves out mostly passes, but the groan rule treats a missing "groan" as on.
 */
#include "game/enemies/grubble_template.h"

#include <cmath>

#include "engine/content/templates_service.h"
#include "engine/core/content_error.h"
#include "engine/scene/component_class.h"
#include "game/presentation/sound_manager.h"

namespace game {

namespace {
/// The component entry of `json` whose class is (or derives from) `className`, or null.
const nlohmann::json* componentOf(const nlohmann::json& def, const std::string& className) {
  // Gives the first match in list order, as a pointer into `def` that holds only while that JSON
  // does. Entries without a string type, or with a class the registry does not know, are passed
  // over.
  if (!def.contains("components") || !def["components"].is_array()) return nullptr;
  for (const auto& c : def["components"]) {
    if (!c.contains("type") || !c["type"].is_string()) continue;
    const eng::ComponentClass* cls = eng::ComponentRegistry::instance().find(c["type"].get<std::string>());
    if (cls && cls->isA(className)) return &c;
  }
  return nullptr;
}

float numberOr(const nlohmann::json& c, const char* key, float fallback) {
  return c.contains(key) && c[key].is_number() ? c[key].get<float>() : fallback;
}
}  // namespace

void checkGrubbleTemplate(const std::string& templateName, const std::string& where) {
  const nlohmann::json* def = eng::templates().find(templateName);
  const std::string what = where + ": template \"" + templateName + "\"";
  if (!def) throw eng::ContentError(where, "no template \"" + templateName + "\"");
  const nlohmann::json* grub = componentOf(*def, "Grubble");
  if (!grub) throw eng::ContentError(what, "carries no Grubble");
  if (!componentOf(*def, "PathFollower")) throw eng::ContentError(what, "a Grubble needs a PathFollower");
  for (const char* key : {"maxHp", "maxSpeed"}) {
    const float v = numberOr(*grub, key, 1);
    if (!std::isfinite(v) || v <= 0) throw eng::ContentError(what, std::string("Grubble.") + key + " must be above 0");
  }
  // The rest of the numbers a Grubble's rules read, each within what it can mean.
  struct Range {
    const char* key;
    float lowest, highest;
    const char* rule;
  };
  constexpr float kAny = 1e9f;
  constexpr Range kRanges[] = {
      {"hitWorth", 0, kAny, "0 or more"},
      {"deathWorth", 0, kAny, "0 or more"},
      {"xpWorth", 0, kAny, "0 or more"},
      {"tagTime", 0, kAny, "0 or more"},
      {"iceLength", 0, kAny, "0 or more"},
      {"pushTimeLength", 0, kAny, "0 or more"},
      {"onFireDamageCountMax", 0, kAny, "0 or more"},
      {"powerUpChance", 0, 100, "0 to 100 (percent)"},
      {"floor", -1, 4, "-1 to 4"},
  };
  for (const Range& r : kRanges) {
    // A field the template does not set is not judged here.
    if (!grub->contains(r.key)) continue;
    const nlohmann::json& v = (*grub)[r.key];
    // Anything but a number becomes NaN, which the finite test below refuses. A powerUpChance of
    // 101 fails against 100, and the message quotes the value as written.
    const float x = v.is_number() ? v.get<float>() : std::nanf("");
    if (!std::isfinite(x) || x < r.lowest || x > r.highest)
      throw eng::ContentError(what, std::string("Grubble.") + r.key + " must be " + r.rule + ", not " + v.dump());
  }
  // A burn tick every so many seconds: zero would burn every frame.
  if (const float v = numberOr(*grub, "onFireTakeDamageTime", 1); !std::isfinite(v) || v <= 0)
    throw eng::ContentError(what, "Grubble.onFireTakeDamageTime must be above 0");
  const bool groans = !grub->contains("groan") || (*grub)["groan"] == true;
  const auto list = grub->value("sndGroansList", nlohmann::json::array());
  if (groans && (!list.is_array() || list.empty()))
    throw eng::ContentError(what, "a groaning Grubble needs at least one clip in sndGroansList");
  // An empty name means no sound, so only a name that is filled in has to be a known clip.
  for (const char* key : {"hitSound", "sndBite"})
    if (grub->contains(key) && (*grub)[key].is_string() && !(*grub)[key].get<std::string>().empty())
      SoundManager::checkClip((*grub)[key].get<std::string>(), what);
  // Clips are checked even when "groan" is off.
  if (list.is_array())
    for (const auto& clip : list)
      if (clip.is_string()) SoundManager::checkClip(clip.get<std::string>(), what);
}

}  // namespace game
