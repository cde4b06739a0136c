#pragma once
// One place for the few messages the engine prints. Game code logs nothing
// except through here, and tests can capture or silence the output.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Replaces the sink (standard error by default); returns the previous one.
LogSink setLogSink(LogSink sink);

void logInfo(std::string_view message);
void logWarning(std::string_view message);
// Errors print as one line starting with "error:".
void logError(std::string_view message);

}  // namespace eng
