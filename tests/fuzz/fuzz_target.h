#pragma once
// One fuzz target per loader of outside input. Built with clang and
// -DGRUBBLES_FUZZ=ON each becomes a libFuzzer program (tools/fuzz.sh runs
// them); in the normal build they all join one test that replays the seeds
// and every crash input kept under tests/fuzz/<target>/, so a fixed crash
// never comes back.
//
// A target feeds the bytes to its loader and lets only the loader's own
// error (ContentError) pass; anything else escaping, a crash, a sanitizer
// finding or a hang is a fault.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace eng {
class Engine;
}

namespace fuzz {

using Target = int (*)(const std::uint8_t* data, std::size_t size);

// Replay build: makes a target known to the replay test under its folder name.
bool registerTarget(const char* name, Target target);
const std::map<std::string, Target>& targets();

// Writes the input to `name` in a folder of this process's own (in memory
// where the system has one) and returns its path.
std::filesystem::path inputFile(const std::uint8_t* data, std::size_t size, const std::string& name);
// The folder inputFile writes to, emptied.
std::filesystem::path freshFolder();

// One headless engine for the targets that build scenes, with an empty world
// and the game's physics layers; logging is silenced, as warnings are the
// expected answer to most inputs.
eng::Engine& engine();

}  // namespace fuzz

#ifdef GRUBBLES_LIBFUZZER
#define GRUBBLES_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
#else
#define GRUBBLES_FUZZ_TARGET(name)                                                                        \
  static int fuzz_##name(const std::uint8_t* data, std::size_t size);                                     \
  [[maybe_unused]] static const bool fuzz_registered_##name = ::fuzz::registerTarget(#name, fuzz_##name); \
  static int fuzz_##name(const std::uint8_t* data, std::size_t size)
#endif
