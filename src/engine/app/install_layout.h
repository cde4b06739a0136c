#pragma once
// Where an installed game keeps its content: <prefix>/bin/grubbles reads
// <prefix>/share/grubbles/assets (the hand-made content) and
// <prefix>/share/grubbles/sounds (the rendered sounds). A game run from its
// build folder has no such layout and reads the source tree and the build's
// generated files instead.
#include <filesystem>
#include <optional>

namespace eng {

// <prefix>/share/grubbles when the running program sits in <prefix>/bin and
// that folder holds assets/project.json; nothing otherwise.
std::optional<std::filesystem::path> installedDataDirectory();

}  // namespace eng
