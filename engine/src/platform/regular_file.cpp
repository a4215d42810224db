/*
 * Reads at most a given number of bytes from the start of a regular file, refusing directories,
 * devices and FIFOs. A longer file is cut off without an error, so a caller that must notice asks
 * for one byte more than it accepts.
 */
#include "engine/platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/platform/file_descriptor.h"

namespace engine {

bool ReadRegularFileHead(const std::filesystem::path& file, std::size_t maxBytes, Symlinks symlinks,
                         std::string& bytes, std::string& error) {
  // Non-blocking, so that opening a FIFO returns at once and the check below can refuse it.
  int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  // O_NOFOLLOW concerns the last path component only; links among the parent directories are still
  // followed.
  if (symlinks == Symlinks::Refuse) flags |= O_NOFOLLOW;
  FileDescriptor fd(::open(file.c_str(), flags));
  if (!fd.Valid()) {
    error = errno == ELOOP ? fmt::format("{} is a symbolic link, not a file", file.string())
                           : fmt::format("cannot open {}: {}", file.string(), std::strerror(errno));
    return false;
  }
  // Examining the open descriptor, not the path, ensures that the file checked is the file read.
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0) {
    error = fmt::format("cannot examine {}: {}", file.string(), std::strerror(errno));
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    error = fmt::format("{} is not a regular file", file.string());
    return false;
  }
  bytes.clear();
  char buffer[64 * 1024];
  while (bytes.size() < maxBytes) {
    const ssize_t got = ::read(fd.Get(), buffer, std::min(sizeof buffer, maxBytes - bytes.size()));
    if (got < 0) {
      // A signal interrupted the read before any data came, so it is tried again.
      if (errno == EINTR) continue;
      error = fmt::format("cannot read {}: {}", file.string(), std::strerror(errno));
      return false;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

}  // namespace engine
