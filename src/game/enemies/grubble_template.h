#pragma once
// Checks an enemy template before the first round needs it: a Grubble with a
// path follower, finite positive health and speed, and groans that exist.
#include <string>

namespace game {

/// Throws a ContentError naming `where` and the template when it cannot make a working Grubble.
void checkGrubbleTemplate(const std::string& templateName, const std::string& where);

}  // namespace game
