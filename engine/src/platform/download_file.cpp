/*
 * Writes a download through a raw descriptor: the constructor creates the file, Write appends to
 * it, and Finish or Discard ends it. Failures pass through Fail, which records the reason and
 * returns false.
 */
#include "platform/download_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

DownloadFile::DownloadFile(std::filesystem::path path) : path_(std::move(path)) {
  fd_ = FileDescriptor(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  made_ = fd_.Valid();
  if (!made_) Fail("cannot create");
}

bool DownloadFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_.Get(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A write of zero bytes sets no errno, so one is supplied for Fail's message.
    if (written == 0) errno = EIO;
    if (written <= 0) return Fail("cannot write");
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool DownloadFile::Finish() {
  if (::fsync(fd_.Get()) != 0) return Fail("cannot flush");
  return fd_.Close() || Fail("cannot close");
}

void DownloadFile::Discard() {
  if (fd_.Valid()) fd_.Close();
  // When the constructor failed because the name was taken, the file there belongs to someone else
  // and must stay.
  if (!made_) return;
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
  made_ = false;
}

bool DownloadFile::Fail(std::string_view what) {
  // The first failure is kept, as later ones tend to follow from it.
  if (error_.empty()) error_ = fmt::format("{} {}: {}", what, path_.string(), std::strerror(errno));
  return false;
}

}  // namespace engine
