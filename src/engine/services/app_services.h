#pragma once
// The app-services side of a phone build: a check (and, where possible, a
// fix) of what its libraries need. The answer always arrives on a later
// frame, through update(), as the real check runs in the background.
#include <functional>
#include <vector>

namespace eng {

/// Status of the dependency check; anything else is a provider's own failure code.
inline constexpr int kDependenciesAvailable = 0;

class AppServices {
 public:
  using DependencyCallback = std::function<void(int status)>;
  virtual ~AppServices() = default;
  /// Starts the check; `done` gets the status on a later frame, never inside this call.
  virtual void checkDependencies(DependencyCallback done) = 0;
  /// Once a frame: delivers finished checks.
  virtual void update() = 0;
};

/// Desktop and headless: nothing to check, so it answers with a fixed status
/// (available unless the settings simulate a failure) one frame later.
class LocalAppServices : public AppServices {
 public:
  explicit LocalAppServices(int status = kDependenciesAvailable) : status_(status) {}
  void checkDependencies(DependencyCallback done) override;
  void update() override;

 private:
  struct Pending {
    DependencyCallback done;
    bool due = false;  ///< One update has passed since the request.
  };
  int status_;
  std::vector<Pending> pending_;
};

}  // namespace eng
