/*
 * Works on the files of one folder through a descriptor that stays open, so listing, removing,
 * renaming and flushing keep to that folder even if its path is later renamed or replaced. File
 * names are taken relative to the descriptor. Failures put a text in error, except in Entries,
 * which returns an empty or shorter list.
 */
#include "engine/platform/open_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fmt/format.h>

namespace engine {
namespace {

// Reads errno, so it must follow the failing call before another can change it.
std::string Describe(std::string_view what, std::string_view name) {
  return fmt::format("cannot {} {}: {}", what, name, std::strerror(errno));
}

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

}  // namespace

bool MakePrivateFolder(const std::filesystem::path& folder, std::string& error) {
  // Anything already at the path counts as success and keeps its mode; Open then refuses what is
  // not a directory. A missing parent is an error.
  if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) return true;
  error = std::strerror(errno);
  return false;
}

std::optional<OpenFolder> OpenFolder::Open(const std::filesystem::path& folder, std::string& error) {
  // O_NOFOLLOW refuses a link only as the last part of the path; links among its parents are
  // followed.
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.Valid()) {
    error = Describe("open the folder", folder.string());
    return std::nullopt;
  }
  return OpenFolder(std::move(fd));
}

std::vector<OpenFolder::Entry> OpenFolder::Entries() const {
  std::vector<Entry> entries;
  // The listing takes a descriptor of its own (and closes it); it shares the position, hence the rewind.
  const int listed = ::fcntl(fd_.Get(), F_DUPFD_CLOEXEC, 0);
  if (listed < 0) return entries;
  const std::unique_ptr<DIR, DirCloser> dir(::fdopendir(listed));
  // fdopendir takes over the descriptor only on success; after a failure it must be closed here.
  if (!dir) {
    ::close(listed);
    return entries;
  }
  ::rewinddir(dir.get());
  while (const dirent* entry = ::readdir(dir.get())) {
    struct stat info {};
    // A file that vanished since readdir is skipped. Links are listed as links, not followed, and
    // subfolders, "." and ".." match neither branch below.
    if (::fstatat(fd_.Get(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISLNK(info.st_mode))
      entries.push_back({entry->d_name, true, 0});
    else if (S_ISREG(info.st_mode))
      entries.push_back({entry->d_name, false, static_cast<std::uint64_t>(info.st_size)});
  }
  return entries;
}

bool OpenFolder::Remove(const std::string& name, std::string& error) const {
  if (::unlinkat(fd_.Get(), name.c_str(), 0) == 0) return true;
  error = Describe("remove", name);
  return false;
}

bool OpenFolder::Rename(const std::string& from, const std::string& to, std::string& error) const {
  // An existing file called `to` is replaced in one step.
  if (::renameat(fd_.Get(), from.c_str(), fd_.Get(), to.c_str()) == 0) return true;
  error = Describe("rename onto", to);
  return false;
}

bool OpenFolder::Sync(std::string& error) const {
  // Flushing the folder makes renames and removals last, not the contents of its files.
  if (::fsync(fd_.Get()) == 0) return true;
  error = Describe("flush", "the folder");
  return false;
}

}  // namespace engine
