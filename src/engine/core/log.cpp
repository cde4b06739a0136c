/*
 * Sends each message to one replaceable sink, which starts as a printer to standard error.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace eng {
namespace {

void defaultSink(LogLevel level, std::string_view message) {
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // A string_view need not end in a null, so the precision carries its length.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

LogSink& sink() {
  static LogSink current = defaultSink;
  return current;
}

}  // namespace

LogSink setLogSink(LogSink next) {
  LogSink previous = std::move(sink());
  // An empty function restores the default, since calling an empty std::function throws.
  sink() = next ? std::move(next) : LogSink(defaultSink);
  return previous;
}

void logInfo(std::string_view message) { sink()(LogLevel::Info, message); }
void logWarning(std::string_view message) { sink()(LogLevel::Warning, message); }
void logError(std::string_view message) { sink()(LogLevel::Error, message); }

}  // namespace eng
