#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct DataFolderResult {
  std::optional<std::filesystem::path> path;  // absolute; set when the folder exists or was made
  std::string error;                          // otherwise, a sentence the app can print
};

// The persistent data folder: `override` when given (--data-dir), else $XDG_DATA_HOME/brimlo, else
// $HOME/.local/share/brimlo (unset, empty or relative variables are skipped). Creates it if needed.
DataFolderResult ResolveDataFolder(const std::optional<std::filesystem::path>& override);

}  // namespace engine
