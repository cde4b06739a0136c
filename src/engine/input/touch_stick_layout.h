#pragma once
// Where the two on-screen sticks sit and how big they are, as the player set
// them. Stored as a small JSON object in the preferences:
//   {"size": 1.2, "side": 0.15, "height": 0.25, "swapped": false}
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct TouchStickLayout {
  /// The sticks' size against the standard one (a fifth of the screen's
  /// shorter side across), kMinStickSize..kMaxStickSize.
  float size = 1;
  /// Distance of each base's centre from its side edge, a fraction of the
  /// screen width, kMinStickSide..kMaxStickSide.
  float side = 0.15f;
  /// Height of the bases' centres above the bottom edge, a fraction of the
  /// screen height, kMinStickHeight..kMaxStickHeight.
  float height = 0.25f;
  /// Left-handed: the move stick takes the right half and the shoot stick the left.
  bool swapped = false;

  bool operator==(const TouchStickLayout&) const = default;

  std::string toJson() const;
  /// Reads the stored form; a field that is missing keeps its default, and
  /// one of the wrong type or out of its range (or text that is no JSON
  /// object) does too, described in `problems`. Empty text is the defaults.
  static TouchStickLayout parse(std::string_view text, std::vector<std::string>& problems);
};

inline constexpr float kMinStickSize = 0.6f;
inline constexpr float kMaxStickSize = 1.6f;
inline constexpr float kMinStickSide = 0.08f;
inline constexpr float kMaxStickSide = 0.4f;
inline constexpr float kMinStickHeight = 0.1f;
inline constexpr float kMaxStickHeight = 0.5f;
/// The standard stick's knob travel, a fraction of the screen's shorter side.
inline constexpr float kStickRadius = 0.12f;

}  // namespace eng
