#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "engine/core/log.h"

namespace eng {
namespace {

bool fail(const std::filesystem::path& target, const char* step, int err) {
  logError("cannot write " + target.string() + " (" + step + ": " + std::strerror(err) + ")");
  return false;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The rename itself lives in the directory entry; syncing the directory makes
// it durable too. Failure here is not fatal: the data is already safe.
void syncDirectory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The process id in "<target>.<pid>.<n>.tmp" when the name has that shape
// and the target is a save or settings file.
std::optional<long> temporaryOwner(const std::string& name) {
  if (!name.ends_with(".tmp")) return std::nullopt;
  const std::string rest = name.substr(0, name.size() - 4);
  const auto counterDot = rest.rfind('.');
  if (counterDot == std::string::npos || counterDot == 0) return std::nullopt;
  const auto pidDot = rest.rfind('.', counterDot - 1);
  if (pidDot == std::string::npos) return std::nullopt;
  auto digits = [](std::string_view s) {
    return !s.empty() && s.size() < 12 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::string pid = rest.substr(pidDot + 1, counterDot - pidDot - 1);
  if (!digits(pid) || !digits(std::string_view(rest).substr(counterDot + 1))) return std::nullopt;
  const std::string target = rest.substr(0, pidDot);
  if (!target.ends_with(".es3") && !target.ends_with(".json")) return std::nullopt;
  return std::stol(pid);
}

bool processAlive(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

}  // namespace

int removeStaleTemporaries(const std::filesystem::path& dir) {
  int removed = 0;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const std::optional<long> owner = temporaryOwner(it->path().filename().string());
    if (!owner || (*owner != ::getpid() && processAlive(*owner))) continue;
    std::error_code removeError;
    if (std::filesystem::remove(it->path(), removeError)) ++removed;
  }
  if (removed > 0)
    logInfo("removed " + std::to_string(removed) + " unfinished save write" + (removed == 1 ? "" : "s") + " in " +
            dir.string());
  return removed;
}

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  // The temporary name is unique per process and write, so two games sharing
  // a data folder never rename each other's half-written file away.
  static std::atomic<unsigned> writes{0};
  std::filesystem::path tmp = target;
  tmp += "." + std::to_string(::getpid()) + "." + std::to_string(writes++) + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(target, "open", errno);
  if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail(target, "write", err);
  }
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    return fail(target, "close", err);
  }
  if (std::rename(tmp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    return fail(target, "rename", err);
  }
  syncDirectory(target.parent_path());
  return true;
}

}  // namespace eng
