#pragma once
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace brimlo::testing {

// Executable scripts standing in for programs the game looks up on PATH, in a folder put first on
// PATH while this lives (child processes inherit it).
class PathStandIns {
 public:
  PathStandIns();
  ~PathStandIns();
  PathStandIns(const PathStandIns&) = delete;
  PathStandIns& operator=(const PathStandIns&) = delete;

  // Writes `script` (with its "#!" line) as the program `name`.
  void Add(const std::string& name, const std::string& script) const;
  const std::filesystem::path& Folder() const { return bin_.path(); }

 private:
  TempDir bin_;
  std::string oldPath_;
};

}  // namespace brimlo::testing
