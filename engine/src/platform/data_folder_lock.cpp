/*
 * Opens the lock file in the data folder, tries an exclusive flock on it and sorts the outcome
 * into the states of the class. The open descriptor carries the lock, so it moves into the
 * returned object when the lock is held. In the other states the object holds an empty descriptor.
 */
#include "platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/platform/log.h"

namespace engine {

DataFolderLock DataFolderLock::Take(const std::filesystem::path& folder) {
  // A file left behind by an earlier run blocks nobody: the lock belongs to an open descriptor,
  // not to the file's existence.
  const std::filesystem::path file = folder / kFileName;
  // A lock needs no write access to its file, so an existing one is used in a read-only folder too.
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY;
  FileDescriptor fd(::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644));
  if (!fd.Valid()) fd = FileDescriptor(::open(file.c_str(), O_RDONLY | kFlags));
  if (!fd.Valid()) {
    log::Warning("the data folder {} cannot be locked against another game ({}: {})", folder.string(),
                 file.string(), std::strerror(errno));
    return {FileDescriptor(), State::Unavailable};
  }
  int rc;
  do {
    rc = ::flock(fd.Get(), LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) return {std::move(fd), State::Held};
  // With LOCK_NB this errno means another open descriptor has the lock; other errors mean locking
  // itself does not work here.
  if (errno == EWOULDBLOCK) return {FileDescriptor(), State::HeldElsewhere};
  log::Warning("the data folder {} cannot be locked against another game ({})", folder.string(),
               std::strerror(errno));
  return {FileDescriptor(), State::Unavailable};
}

std::string DataFolderLock::HeldElsewhereMessage(const std::filesystem::path& folder) {
  return fmt::format("another Brimlo is using the data folder {}", folder.string());
}

}  // namespace engine
