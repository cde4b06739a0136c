#pragma once
// The developer console. The same commands come from the in-game overlay
// (backquote), from --exec "cmd; cmd" and from --script FILE. Commands that
// advance time (frames, wait) block the queue for that many frames.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

class Component;
class Entity;

struct CommandResult {
  bool ok = true;
  std::string output;  ///< Printed on a line of its own when not empty.
  std::string error;   ///< Printed as "error: ..." when not ok.
  int framesToAdvance = 0;
  /// Seconds of play to advance: headless, as frames of --dt; in a window, real seconds.
  float secondsToAdvance = 0;

  static CommandResult fail(std::string message) { return {false, "", std::move(message), 0, 0}; }
  static CommandResult print(std::string text) { return {true, std::move(text), "", 0, 0}; }
};

class Console {
 public:
  using Handler = std::function<CommandResult(const std::vector<std::string>& args, const std::string& rest)>;

  Console();

  /// Adds a command; `usage` is shown by "help".
  void add(const std::string& name, const std::string& usage, Handler handler);
  /// Runs one line now (no queue). Frames it asks for are returned, not run.
  CommandResult run(const std::string& line);

  /// Queues lines (split on ';' or newlines); comments start with '#'.
  void queue(const std::string& text);
  bool hasQueued() const { return !queue_.empty(); }
  /// Runs queued commands until one asks for time to pass, and returns that request.
  CommandResult runQueued();
  /// Runs the next queued command only (nothing queued: an empty result).
  CommandResult runNext();
  /// Errors so far (the headless exit status is 1 after any).
  int errorCount() const { return errors_; }

  /// Lines shown in the overlay.
  const std::deque<std::string>& history() const { return history_; }
  std::function<void(const std::string&)> printLine;

  // Entity and component look-up shared by the commands:
  // ENTITY is a name, "tag:TAG" or "with:COMPONENT". An active entity is
  // preferred; an inactive one is found too.
  static Entity* findEntity(const std::string& selector);
  static std::vector<std::string> split(const std::string& line);

 private:
  void record(const std::string& line);
  void registerBuiltins();

  struct Command {
    std::string usage;
    Handler handler;
  };
  std::map<std::string, Command> commands_;
  std::deque<std::string> queue_;
  std::deque<std::string> history_;
  int errors_ = 0;
};

}  // namespace eng
