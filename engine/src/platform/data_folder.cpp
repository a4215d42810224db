#include "platform/data_folder.h"

#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

namespace engine {
namespace {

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
  if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *dataHome / "brimlo";
  if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / "brimlo";
  return std::nullopt;
}

}  // namespace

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
