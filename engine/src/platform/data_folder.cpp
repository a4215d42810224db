#include "platform/data_folder.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

#include <cstdlib>
#include <memory>
#include <system_error>

#include <fmt/format.h>

#include "engine/platform/log.h"

namespace engine {
namespace {

// Android and the Apple systems other than macOS give each app a folder of its own and no XDG
// variables.
#if defined(__ANDROID__) || (defined(__APPLE__) && !TARGET_OS_OSX)
constexpr bool kAppPrivateData = true;
#else
constexpr bool kAppPrivateData = false;
#endif

// An environment variable holding an absolute path, as the XDG rules ask.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::optional<std::filesystem::path> ChooseFolder(const std::optional<std::filesystem::path>& override) {
  if (override) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(*override, error);
    return error ? *override : absolute;
  }
  if (kAppPrivateData) return AppPrivateFolder();
  if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *dataHome / "brimlo";
  if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / "brimlo";
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> AppPrivateFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "brimlo"), &SDL_free);
  if (!folder) {
    log::Error("The system gives the game no folder of its own: {}", SDL_GetError());
    return std::nullopt;
  }
  // The path ends in a separator; the folder is the part before it.
  return std::filesystem::path(folder.get()).parent_path();
}

DataFolderResult ResolveDataFolder(const std::optional<std::filesystem::path>& override) {
  const auto folder = ChooseFolder(override);
  if (!folder) return {std::nullopt, "no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir"};
  std::error_code error;
  std::filesystem::create_directories(*folder, error);
  std::error_code statusError;
  if (!std::filesystem::is_directory(*folder, statusError)) {
    const std::string reason = error ? error.message() : "not a folder";
    return {std::nullopt, fmt::format("cannot create the data folder {}: {}", folder->string(), reason)};
  }
  return {folder, {}};
}

}  // namespace engine
