/*
 * Turns text into commands and keeps their results. Text given to queue() is cut into lines, which
 * runQueued() or runNext() hand one at a time to run(); that splits the words, calls the handler
 * stored under the first one and records the outcome. Handlers never advance time themselves: they
 * return the request, and the queue waits until the caller asks for more.
 */
#include "engine/console/console.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/scene/world_service.h"

namespace eng {

Console::Console() { registerBuiltins(); }

void Console::add(const std::string& name, const std::string& usage, Handler handler) {
  commands_[name] = {usage, std::move(handler)};
}

std::vector<std::string> Console::split(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  // `any` says a word has begun, even an empty one: `a "" b` gives three words, while extra spaces
  // give none.
  bool quoted = false, any = false;
  for (char ch : line) {
    if (ch == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (ch == ' ' || ch == '\t')) {
      if (any) out.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += ch;
      any = true;
    }
  }
  if (any) out.push_back(cur);
  return out;
}

Entity* Console::findEntity(const std::string& selector) {
  World& w = eng::world();
  const bool byTag = selector.starts_with("tag:"), byComponent = selector.starts_with("with:");
  const std::string key = byTag ? selector.substr(4) : byComponent ? selector.substr(5) : selector;
  // Active entities first, as the game sees them; then inactive ones, so that
  // an entity hidden with "set NAME.active false" can still be shown again.
  if (Entity* e = byTag ? w.findWithTag(key) : byComponent ? w.findWithComponent(key) : w.find(key)) return e;
  for (Entity* e : w.allEntities())
    if (!e->destroyed() && (byTag ? e->tag() == key : byComponent ? e->getByClass(key) != nullptr : e->name() == key))
      return e;
  return nullptr;
}

void Console::record(const std::string& line) {
  history_.push_back(line);
  while (history_.size() > 200) history_.pop_front();
}

CommandResult Console::run(const std::string& rawLine) {
  std::string line = rawLine;
  auto b = line.find_first_not_of(" \t\r");
  // Blank lines and comments succeed without reaching the history.
  if (b == std::string::npos || line[b] == '#') return {};
  line = line.substr(b);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.pop_back();
  auto words = split(line);
  if (words.empty()) return {};
  std::string name = words[0];
  std::vector<std::string> args(words.begin() + 1, words.end());
  auto space = line.find_first_of(" \t");
  std::string rest = space == std::string::npos ? "" : line.substr(line.find_first_not_of(" \t", space));
  record("> " + line);
  CommandResult result;
  auto it = commands_.find(name);
  if (it == commands_.end()) {
    result = CommandResult::fail("unknown command \"" + name + "\" (try help)");
  } else {
    // Handlers may throw on a bad path or value; caught here, that becomes an ordinary failed
    // result prefixed with the command name.
    try {
      result = it->second.handler(args, rest);
    } catch (const std::exception& e) {
      result = CommandResult::fail(name + ": " + e.what());
    }
  }
  if (!result.ok) {
    ++errors_;
    logError(result.error);
    record("error: " + result.error);
  } else if (!result.output.empty()) {
    if (printLine) printLine(result.output);
    record(result.output);
  }
  return result;
}

void Console::queue(const std::string& text) {
  std::string cur;
  bool quoted = false;
  for (char ch : text) {
    if (ch == '"') quoted = !quoted;
    // A semicolon inside quotes belongs to the argument; a line end never does.
    if ((ch == ';' && !quoted) || ch == '\n') {
      quoted = false;
      queue_.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  queue_.push_back(cur);
}

CommandResult Console::runQueued() {
  while (!queue_.empty()) {
    CommandResult r = runNext();
    // Lines after a time request stay queued, so they run once the caller has advanced the game
    // and calls again.
    if (r.framesToAdvance > 0 || r.secondsToAdvance > 0) return r;
  }
  return {};
}

CommandResult Console::runNext() {
  if (queue_.empty()) return {};
  // The line leaves the queue before it runs, so a handler that touches the queue cannot meet its
  // own line again.
  std::string line = std::move(queue_.front());
  queue_.pop_front();
  return run(line);
}

}  // namespace eng
