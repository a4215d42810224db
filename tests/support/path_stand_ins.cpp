/*
 * Puts a temporary folder ahead of the old PATH and restores that value at the end, so lookups by
 * name find its scripts first.
 */
#include "support/path_stand_ins.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

namespace brimlo::testing {

PathStandIns::PathStandIns() {
  const char* path = std::getenv("PATH");
  oldPath_ = path ? path : "";
  setenv("PATH", (bin_.path().string() + ":" + oldPath_).c_str(), 1);
}

PathStandIns::~PathStandIns() {
  setenv("PATH", oldPath_.c_str(), 1);
}

void PathStandIns::Add(const std::string& name, const std::string& script) const {
  const std::filesystem::path file = bin_.path() / name;
  std::ofstream(file) << script;
  // A new file has no execute permission of its own.
  chmod(file.c_str(), 0755);
}

}  // namespace brimlo::testing
