#pragma once
#include <filesystem>
#include <string>

#include "engine/platform/file_descriptor.h"

namespace engine {

// One process at a time writes the data folder: the holder keeps an exclusive lock on the file
// "brimlo.lock" in it for as long as it lives. Taking the lock never waits.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "brimlo.lock";

  enum class State {
    Held,           // this process holds the folder
    HeldElsewhere,  // another process holds it
    Unavailable,    // no lock can be had here (a read-only folder without a lock file); logged
  };

  static DataFolderLock Take(const std::filesystem::path& folder);

  State GetState() const { return state_; }
  // For a folder held elsewhere: the sentence to print.
  static std::string HeldElsewhereMessage(const std::filesystem::path& folder);

 private:
  DataFolderLock(FileDescriptor fd, State state) : fd_(std::move(fd)), state_(state) {}

  FileDescriptor fd_;
  State state_;
};

}  // namespace engine
