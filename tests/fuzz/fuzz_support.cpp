/*
 * Holds what the fuzz targets share: a registry filled by static initialisers, a folder per
 * process that keeps one input at a time, and a headless engine built on first use. Each new input
 * empties the folder, so an earlier input's path is no longer valid. The engine lives on between
 * inputs, so a target that changes its world has to clear it.
 */
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "fuzz_target.h"

namespace fuzz {

namespace {
// A local static exists from the first registration on, whatever order the targets' static
// initialisers run in.
std::map<std::string, Target>& registry() {
  static std::map<std::string, Target> all;
  return all;
}
}  // namespace

// The result lets a static bool's initialiser make the call. A second target of the same name
// replaces the first.
bool registerTarget(const char* name, Target target) {
  registry()[name] = target;
  return true;
}

const std::map<std::string, Target>& targets() { return registry(); }

static const std::filesystem::path& folder() {
  // Saves fsync each write; in memory that costs nothing.
  static const std::filesystem::path dir =
      (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path()) /
      ("grubbles_fuzz_" + std::to_string(::getpid()));
  return dir;
}

std::filesystem::path freshFolder() {
  const std::filesystem::path& dir = folder();
  // Registered once the path exists, so it runs before the path is destroyed.
  static const bool removedAtExit = std::atexit([] {
                                      std::error_code ec;
                                      std::filesystem::remove_all(folder(), ec);
                                    }) == 0;
  (void)removedAtExit;
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  return dir;
}

std::filesystem::path inputFile(const std::uint8_t* data, std::size_t size, const std::string& name) {
  const std::filesystem::path file = freshFolder() / name;
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // loader opens it.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

eng::Engine& engine() {
  static std::unique_ptr<eng::Engine> instance = [] {
    // Set before the engine is made, so its start-up messages are dropped too.
    eng::setLogSink([](eng::LogLevel, std::string_view) {});
    eng::EngineOptions options;
    options.headless = true;
    options.assetsDir = GRUBBLES_ASSETS;
    auto e = std::make_unique<eng::Engine>(options);
    e->project = eng::ProjectSettings::load(e->asset("project.json"));
    for (int i = 0; i < static_cast<int>(e->project.physicsLayers.size()); ++i)
      e->physics.setLayerName(i, e->project.physicsLayers[i]);
    // Maps and saves name the game's templates; those of engine components build.
    e->templates.loadDirectory(e->asset("templates"));
    return e;
  }();
  return *instance;
}

}  // namespace fuzz
