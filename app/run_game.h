#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "app/options.h"
#include "platform/data_folder_lock.h"

namespace engine {
class PlatformServices;
}

namespace brimlo::app {

// The data folder the command line names, made if needed; nullopt, with a message on stderr, when
// there is none.
std::optional<std::filesystem::path> DataFolderOf(const Options& options);
// Takes the data folder for this process for as long as `lock` lives; false, with a message on
// stderr, when another process holds it.
bool ClaimDataFolder(const std::filesystem::path& folder, std::optional<engine::DataFolderLock>& lock);
// Opens the settings and the preference store of the folder; null when the settings are refused.
std::shared_ptr<engine::PlatformServices> OpenPlatform(const Options& options,
                                                       const std::filesystem::path& folder);
// Plays until the player (or a signal, or the frame count) ends the run; returns the exit code.
int RunGame(const Options& options);

}  // namespace brimlo::app
