/*
 * Replaces a file as a whole and reads the start of one. New content goes to a temporary file
 * beside the target, is flushed and closed, and is then renamed over the target, so a reader finds
 * either the old content or the new. The folder is flushed last. Failures come back as false with
 * a message built from errno.
 */
#include "game/ads/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fmt/format.h>

namespace brimlo {
namespace {

// Reads errno, so it has to run right after the call that failed.
std::string Describe(std::string_view what, const std::filesystem::path& path) {
  return fmt::format("{} {}: {}", what, path.string(), std::strerror(errno));
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Two owners would close the same number twice, and the second close could hit a file opened
  // since.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  // Closes now, so that a failure to close (a late write error) can be reported.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool WriteTemporary(const std::filesystem::path& temporary, std::string_view bytes, std::string& error) {
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.Get() < 0) {
    error = Describe("cannot create", temporary);
    return false;
  }
  if (!WriteAll(fd.Get(), bytes)) {
    error = Describe("cannot write", temporary);
    return false;
  }
  // The flush has to come before the rename, or a power loss could leave the new name on
  // incomplete content.
  if (::fsync(fd.Get()) != 0) {
    error = Describe("cannot flush", temporary);
    return false;
  }
  if (!fd.Close()) {
    error = Describe("cannot close", temporary);
    return false;
  }
  return true;
}

}  // namespace

bool ReplaceFileDurably(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
  error.clear();
  std::filesystem::path temporary = file;
  // The same folder means the same file system, which rename needs. A leftover from an interrupted
  // run is truncated and reused.
  temporary += ".tmp";
  if (!WriteTemporary(temporary, bytes, error) || ::rename(temporary.c_str(), file.c_str()) != 0) {
    if (error.empty()) error = Describe("cannot rename the new content onto", file);
    ::unlink(temporary.c_str());
    return false;
  }
  // The new content is in place; flushing the folder only makes the rename survive a power loss.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) {
    // False here does not mean the old content is still there: the rename has already happened.
    error = Describe("cannot flush the folder", folder);
    return false;
  }
  return true;
}

bool ReadFileHead(const std::filesystem::path& file, std::size_t maxBytes, std::string& bytes,
                  std::string& error) {
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    error = Describe("cannot open", file);
    return false;
  }
  bytes.clear();
  char buffer[64 * 1024];
  while (bytes.size() < maxBytes) {
    // Asking for no more than the remainder keeps the result within maxBytes; a longer file is cut
    // there without an error.
    const ssize_t got = ::read(fd.Get(), buffer, std::min(sizeof buffer, maxBytes - bytes.size()));
    if (got < 0) {
      if (errno == EINTR) continue;
      error = Describe("cannot read", file);
      return false;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

}  // namespace brimlo
