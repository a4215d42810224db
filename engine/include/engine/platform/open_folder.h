#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/file_descriptor.h"

namespace engine {

// Makes `folder` as one only the game can read and write; true too when something is already in its
// place (the caller checks what). False with `error` otherwise.
bool MakePrivateFolder(const std::filesystem::path& folder, std::string& error);

// A folder opened once, without following a link in its place: every listing, rename and removal
// goes through the open folder by plain name, so none of them can act outside it.
class OpenFolder {
 public:
  struct Entry {
    std::string name;
    bool isLink = false;      // a symbolic link, listed but never followed
    std::uint64_t bytes = 0;  // a regular file's size
  };

  // nullopt with `error` when the folder is missing, a link or no folder.
  static std::optional<OpenFolder> Open(const std::filesystem::path& folder, std::string& error);

  // The regular files and links of the folder; subfolders and other kinds are left out.
  std::vector<Entry> Entries() const;
  // Each false with `error`.
  bool Remove(const std::string& name, std::string& error) const;
  bool Rename(const std::string& from, const std::string& to, std::string& error) const;
  // Flushes the folder, so that a rename lasts through a power loss.
  bool Sync(std::string& error) const;

 private:
  explicit OpenFolder(FileDescriptor fd) : fd_(std::move(fd)) {}
  FileDescriptor fd_;
};

}  // namespace engine
