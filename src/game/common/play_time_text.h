#pragma once
// Whole seconds of play as the score lists and summaries show them:
// hours:minutes:seconds, two digits each ("01:02:05" for 3725 s).
#include <cstdio>
#include <string>

namespace game {

inline std::string playTimeText(int seconds) {
  if (seconds < 0) seconds = 0;
  const int hours = seconds / 3600;
  const int minutes = seconds / 60 - hours * 60;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds % 60);
  return text;
}

}  // namespace game
