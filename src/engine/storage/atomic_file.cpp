#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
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

}  // namespace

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
