#pragma once
// The one running instance of a service. The engine provides each of its
// services here while it lives, and a module reaches just the ones it uses
// through small accessors (eng::time(), eng::physics(), ...), each declared
// beside its service, so no module below the application needs the whole
// engine to compile.
#include <cassert>

namespace eng {

/// `Tag` tells apart two services of one type (the two random streams).
template <class T, class Tag = T>
class Service {
 public:
  static T& get() {
    assert(instance_ && "a service used while no engine runs");
    return *instance_;
  }
  static bool exists() { return instance_ != nullptr; }
  /// The owner provides its instance, and withdraws it (null) before it goes.
  static void provide(T* instance) { instance_ = instance; }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace eng
