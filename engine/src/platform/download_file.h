#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/file_descriptor.h"

namespace engine {

// A file a download is written into: made new (never over an existing file, never through a link),
// readable by this user alone, and either finished whole on the disk or removed again. Every
// failure keeps its message in Error().
class DownloadFile {
 public:
  explicit DownloadFile(std::filesystem::path path);
  DownloadFile(const DownloadFile&) = delete;
  DownloadFile& operator=(const DownloadFile&) = delete;

  bool Opened() const { return fd_.Valid(); }
  bool Write(std::string_view bytes);
  // Flushes the file to the disk and closes it; false (with Error()) when either fails.
  bool Finish();
  // Closes and removes the file, if this made it.
  void Discard();
  const std::string& Error() const { return error_; }

 private:
  bool Fail(std::string_view what);

  std::filesystem::path path_;
  FileDescriptor fd_;
  bool made_ = false;
  std::string error_;
};

}  // namespace engine
