#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/file_descriptor.h"

namespace brimlo {

// The media folder opened once, without following a link in its place: every listing, rename and
// removal goes through the open folder by plain name, so none of them can act outside it.
class MediaFolder {
 public:
  struct Entry {
    std::string name;
    bool isLink = false;      // a symbolic link, listed but never followed
    std::uint64_t bytes = 0;  // a regular file's size
  };

  // nullopt with `error` when the folder is missing, a link or no folder.
  static std::optional<MediaFolder> Open(const std::filesystem::path& folder, std::string& error);

  // The regular files and links of the folder; subfolders and other kinds are left out.
  std::vector<Entry> Entries() const;
  // Each false with `error`.
  bool Remove(const std::string& name, std::string& error) const;
  bool Rename(const std::string& from, const std::string& to, std::string& error) const;
  // Flushes the folder, so that a rename lasts through a power loss.
  bool Sync(std::string& error) const;

 private:
  explicit MediaFolder(engine::FileDescriptor fd) : fd_(std::move(fd)) {}
  engine::FileDescriptor fd_;
};

}  // namespace brimlo
