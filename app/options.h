#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brimlo::app {

// What the command line asked for.
struct Options {
  bool headless = false;
  std::optional<int64_t> frames;
  std::optional<std::string> dataDir;
  std::optional<std::string> settingsFile;
  std::optional<uint64_t> seed;
  // brimlo prefs ACTION [KEY [VALUE]]
  std::string prefsAction;
  std::vector<std::string> prefsArgs;
  std::string prefsType = "string";
};

}  // namespace brimlo::app
