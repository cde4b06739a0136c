#pragma once
// Processor time of the calling thread, for the profiling figures the
// benchmarks read: on a shared machine, wall-clock spans also carry the time
// other programs take, which is not ours to count. Never used for play.
#include <chrono>
#include <ctime>

namespace eng {

/// Seconds of processor time this thread has used (wall-clock seconds where
/// the platform has no per-thread clock).
inline double threadCpuSeconds() {
#ifdef CLOCK_THREAD_CPUTIME_ID
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
#else
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
#endif
}

}  // namespace eng
