#include "engine/platform/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include <fmt/format.h>

#include "engine/platform/file_descriptor.h"

namespace engine {
namespace {

// Names already taken are skipped; this many in a row means something is wrong with the folder.
constexpr int kNameAttempts = 16;

std::string Describe(std::string_view what, const std::filesystem::path& path) {
  return fmt::format("{} {}: {}", what, path.string(), std::strerror(errno));
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Creates a new file "<file>.<random>.tmp" beside the file. O_EXCL with O_NOFOLLOW refuses any name
// that exists, a symbolic link included, so the bytes never land anywhere but in a file made here.
FileDescriptor CreateTemporary(const std::filesystem::path& file, std::filesystem::path& temporary,
                               std::string& error) {
  std::random_device source;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporary = file;
    temporary += fmt::format(".{:08x}{:08x}.tmp", source(), source());
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.Valid()) return fd;
    if (errno != EEXIST) break;
  }
  error = Describe("cannot create", temporary);
  return FileDescriptor();
}

bool WriteTemporary(FileDescriptor fd, const std::filesystem::path& temporary, std::string_view bytes,
                    std::string& error) {
  if (!WriteAll(fd.Get(), bytes)) {
    error = Describe("cannot write", temporary);
    return false;
  }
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
  std::filesystem::path temporary;
  FileDescriptor fd = CreateTemporary(file, temporary, error);
  if (!fd.Valid()) return false;
  if (!WriteTemporary(std::move(fd), temporary, bytes, error) ||
      ::rename(temporary.c_str(), file.c_str()) != 0) {
    if (error.empty()) error = Describe("cannot rename the new content onto", file);
    ::unlink(temporary.c_str());
    return false;
  }
  // The new content is in place; flushing the folder only makes the rename survive a power loss.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.Valid() || ::fsync(dir.Get()) != 0) {
    error = Describe("cannot flush the folder", folder);
    return false;
  }
  return true;
}

}  // namespace engine
