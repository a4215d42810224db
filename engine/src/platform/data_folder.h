#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct DataFolderResult {
  std::optional<std::filesystem::path> path;  // absolute; set when the folder exists or was made
  std::string error;                          // otherwise, a sentence the app can print
};

// The persistent data folder: `override` when given (--data-dir), else on the desktop
// $XDG_DATA_HOME/brimlo, else $HOME/.local/share/brimlo (unset, empty or relative variables are
// skipped), and on a phone, which has no such variables, AppPrivateFolder. Creates it if needed.
DataFolderResult ResolveDataFolder(const std::optional<std::filesystem::path>& override);

// The folder the system keeps for the game's own files (SDL's preference path), made if needed;
// nothing, logged, when the system gives none.
std::optional<std::filesystem::path> AppPrivateFolder();

}  // namespace engine
