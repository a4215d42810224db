/*
 * Mounts a size-limited tmpfs over a temporary folder and can then make it read-only or full. A
 * failed mount or remount keeps its error text for the test to report.
 */
#include "support/tmpfs_mount.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace brimlo::testing {
namespace {

// Repeated on the remount, which would otherwise drop them.
constexpr unsigned long kFlags = MS_NOSUID | MS_NODEV | MS_NOEXEC;

}  // namespace

TmpfsMount::TmpfsMount(std::size_t bytes) {
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  mounted_ = ::mount("tmpfs", dir_.path().c_str(), "tmpfs", kFlags, options.c_str()) == 0;
  if (!mounted_) failure_ = std::strerror(errno);
}

TmpfsMount::~TmpfsMount() {
  // Detaching works even while files are open, and comes before the folder itself is removed.
  if (mounted_) ::umount2(dir_.path().c_str(), MNT_DETACH);
}

bool TmpfsMount::MakeReadOnly() {
  if (::mount(nullptr, dir_.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY | kFlags, nullptr) == 0)
    return true;
  failure_ = std::strerror(errno);
  return false;
}

void TmpfsMount::Fill() const {
  const int fd = ::open((dir_.path() / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::vector<char> block(4096, 'x');
  // Ends when a write fails for lack of space.
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  ::close(fd);
}

}  // namespace brimlo::testing
