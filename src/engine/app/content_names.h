#pragma once
// The names content refers to, checked once when the game starts, before the
// first scene: every class's saved fields, every component and field a
// template names, and every operation that templates, maps, animation events,
// conversation events and UI controls call. A misspelt name otherwise shows
// only when that object is made or that call is made, deep in a run.
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

class TemplateLibrary;

/// Every problem found, each naming the file (or class) and the name. Reads
/// the animations, conversations and maps under `assetsDir`; a file that
/// does not load is reported the same way.
std::vector<std::string> contentNameProblems(const TemplateLibrary& templates, const std::filesystem::path& assetsDir);

/// Throws ContentError listing every problem, when there is one.
void checkContentNames(const TemplateLibrary& templates, const std::filesystem::path& assetsDir);

}  // namespace eng
